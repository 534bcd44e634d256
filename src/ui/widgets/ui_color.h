// The interface's colour theme. It follows the visual set that is shown, and is clear black before the first.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

struct VisualSetSO;

class UIColor final : public Component {
public:
    UIColor();

    // Raised at every step of a change.
    static inline Signal<> onColorsChanged;

    static Color mainColor() { return mainColor_; }
    static Color modeButtonColor() { return modeButtonColor_; }
    static Color uiBackgroundColorA() { return uiBackgroundColorA_; }
    static Color uiBackgroundColorB() { return uiBackgroundColorB_; }
    static Color uiBackgroundColorC() { return uiBackgroundColorC_; }
    // These two change at once.
    static Color towersNumbersColor() { return towersNumbersColor_; }
    static Color towersNumbersOutlineColor() { return towersNumbersOutlineColor_; }

    const VisualSetSO* visualSet() const { return visualSet_; }
    // The first set shows at once; later ones blend in.
    void ApplyVisualSet(const VisualSetSO& visualSet);

private:
    void Update() override { EngineAnimPlayer::Update(changeVisualSetAnim_); }
    void OnVisualSetChanged(bool immidiate);

    static inline Color mainColor_;
    static inline Color modeButtonColor_;
    static inline Color uiBackgroundColorA_;
    static inline Color uiBackgroundColorB_;
    static inline Color uiBackgroundColorC_;
    static inline Color towersNumbersColor_;
    static inline Color towersNumbersOutlineColor_;

    AnimPlayer changeVisualSetAnim_;
    const VisualSetSO* visualSet_ = nullptr;
};

}  // namespace lumbrel
