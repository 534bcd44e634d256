// The background's glows: two fixed ones, and two that fade into each other as they wander through the
// visual set's list.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {

class CanvasGroup;
class RadialGradient;

class BackgroundRadialGradients final : public Component {
public:
    // A glow of size 1, in units of the reference screen.
    static constexpr Vec2 defaultRadialGradientSize{1000, 1000};

    struct Parts {
        CanvasGroup& canvasGroup;
        RadialGradient& staticGradientA;
        RadialGradient& staticGradientB;
        RadialGradient& animGradientA;
        RadialGradient& animGradientB;
    };

    explicit BackgroundRadialGradients(const Parts& parts) : parts_(parts) {}

    void Init();

    // The old glows fade out and the new ones in.
    void ApplyVisualSet(const VisualSetSO& set);

private:
    static constexpr int kNone = -1;

    void Update() override;
    void OnRectChanged() override { isResized_ = true; }

    void ApplyVisualSetImmidiate();
    void PlaceStaticGradients();
    void PlaceAnimGradients();
    void Wander();
    int GetNextRandomGradient(int current) const;
    int animGradientsCount() const {
        return static_cast<int>(visualSet_->data.radialGradientAnimation.size());
    }

    const Parts parts_;
    AnimPlayer changeVisualSetPlayer_;
    const VisualSetSO* visualSet_ = nullptr;
    bool onFadeoutAnimation_ = false;
    bool isResized_ = false;
    int prevAnimGradientsCount_ = kNone;
    // How far glow B has replaced glow A, 0..1.
    float fadeValue_ = 0;
    int currentGradientAIndex_ = kNone;
    int currentGradientBIndex_ = kNone;
};

}  // namespace lumbrel
