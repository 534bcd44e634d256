// The hand that swipes below the board until the player has turned it.
#pragma once

#include "flow/tutorials/gesture_hand.h"

namespace lumbrel {

class BoardViewportRect;

class RotateBoardHandAnimation final : public GestureHand {
public:
    RotateBoardHandAnimation(const Parts& parts, const BoardViewportRect& boardRect)
        : GestureHand(parts), boardRect_(boardRect) {}

    // Does nothing until the hand is idle.
    void Play();

private:
    void Update() override;
    void OnCycleStart() override;
    Vec3 PointAt(float progress) const override { return path_.PointAt(progress); }

    const BoardViewportRect& boardRect_;
    Path path_;  // in the world
};

}  // namespace lumbrel
