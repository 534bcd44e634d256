/*
 * Follows one pointer from Begin to End or Abandon, summing its movement in the view's space.
 * MeasureVelocity turns the travel since its last call into a smoothed speed. Travel and speed
 * outlive End, so a caller can still read them on release.
 */
#include "engine/ui/scroll_drag.h"

namespace lumbrel {
namespace {

constexpr float kVelocitySmoothing = 25;  // a second
constexpr float kRubberGive = 0.55f;

}  // namespace

bool ScrollDrag::Begin(const PointerEvent& event) {
    if (isActive()) return false;
    pointerId_ = event.pointerId;
    travel_ = measuredTravel_ = velocity_ = Vec2(0);
    return true;
}

bool ScrollDrag::Move(const PointerEvent& event) {
    if (pointerId_ != event.pointerId) return false;
    travel_ += Vec2(view_.InverseTransformVector({event.delta, 0}));
    return true;
}

bool ScrollDrag::End(const PointerEvent& event) {
    if (pointerId_ != event.pointerId) return false;
    Abandon();
    return true;
}

void ScrollDrag::MeasureVelocity(float seconds) {
    // The weight follows the elapsed time, which must not be zero: about 0.34 for a sixtieth of a
    // second.
    velocity_ =
        Lerp(velocity_, (travel_ - measuredTravel_) / seconds, 1 - std::exp(-kVelocitySmoothing * seconds));
    measuredTravel_ = travel_;
}

float RubberBand(float pull, float limit) {
    if (limit <= 0) return 0;
    // With a limit of 100, a pull of 100 gives 100 * (1 - 1 / 1.55), about 35.
    return Sign(pull) * limit * (1 - 1 / (std::abs(pull) * kRubberGive / limit + 1));
}

}  // namespace lumbrel
