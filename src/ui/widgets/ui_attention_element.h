// A sign on a button that fades in and wobbles until the player has found the place it points to.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"
#include "ui/widgets/attention_controller.h"

namespace lumbrel {

class CanvasGroup;

class UIAttentionElement final : public Component {
public:
    // It fades `sign`, and scales and rocks its object.
    explicit UIAttentionElement(CanvasGroup& sign,
                                AttentionController::ElementId id = AttentionController::ElementId::None,
                                GameMode mode = GameMode::None);

    AttentionController::ElementId elementId;
    GameMode gameMode;
    bool animate = true;
    bool rotate = true;
    bool isEnabled = true;

    // Hides the sign at once.
    void Reset();
    void ShowIfHighlighted();
    void PushHide() { isEnabled = false; }

private:
    void Update() override;
    void IdleAnimation(float deltaTime);

    SceneObject& signTransform_;
    AnimPlayer animPlayer_;
    float animCounterA_ = 0;  // phase of the slow envelope
    float animCounterB_ = 0;  // phase of the wobble
    float animPower_ = 0;
};

}  // namespace lumbrel
