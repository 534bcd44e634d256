// The background's lowest layer: the visual set's vertical gradient, cross-faded when the set changes.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class BackgroundFog;
class Camera;
class Image;
class VisualSetsCollectionSO;
struct VisualSetSO;

class MainBackgroundGradient final : public Component {
public:
    struct Parts {
        Image& imageA;  // the old gradient
        Image& imageB;  // the new one, over it
        BackgroundFog& fog;
        VisualSetsCollectionSO& visualSets;
        // Clears to the gradient's lowest colour, which shows below it when the board is tilted.
        Camera& camera;
    };

    explicit MainBackgroundGradient(const Parts& parts) : parts_(parts) {}

    void Init();
    void ApplyVisualSet(const VisualSetSO& set, bool immidiate);

private:
    void Update() override { EngineAnimPlayer::Update(crossFadeAnim_); }
    void SetCrossFade(float value);

    const Parts parts_;
    AnimPlayer crossFadeAnim_;
    Color currentBackgroundColor_;
    Color prevBackgroundColor_;
};

}  // namespace lumbrel
