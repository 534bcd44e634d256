// The hand that shows how to lay a tower down or stand it up again.
#pragma once

#include "flow/tutorials/gesture_hand.h"

namespace lumbrel {

class TowerView;

class TutorialTowerLayingAnimation final : public GestureHand {
public:
    static constexpr float handStartRotation = 0;
    static constexpr float handEndRotation = 35;

    TutorialTowerLayingAnimation(const Parts& parts, SceneObject& towersContainer)
        : GestureHand(parts), towersContainer_(towersContainer) {}

    // The tower of the present gesture; none once stopped.
    const Handle<TowerView>& tower() const { return tower_; }

    // Does nothing until the hand is idle, so it may be called every frame.
    void Play(TowerView& tower, bool isLaying, float pause);
    void Stop();

private:
    Vec3 PointAt(float progress) const override;
    float AngleAt(float progress) const override;

    SceneObject& towersContainer_;
    Handle<TowerView> tower_;
    Path path_;  // in the towers' space
    bool isLaying_ = true;
};

}  // namespace lumbrel
