#include "puzzle/view/board_rotation_input.h"

#include "engine/os/screen.h"
#include "puzzle/view/board_viewport_rect.h"

namespace lumbrel {
namespace {

// Degrees, for a drag across the whole screen.
constexpr float kTurnPerWidth = -130, kTiltPerHeight = -70;
// A drag begins to tilt when it is this steep, and tilts fully from that on.
constexpr float kFlattestTilt = 45, kSteepestTilt = 80;
constexpr float kQuarter = 90;
// A last step of more degrees than this is a flick.
constexpr float kFlickStep = 1;

int NearestQuarter(float turn) {
    return RoundToInt(turn / kQuarter);
}

}  // namespace

void BoardRotationInput::OnPointerDown(const PointerEvent& event) {
    if (onDrag() || event.pressPosition.y > boardRect_.screenMinY()) return;
    pointerId_ = event.pointerId;
    prevDragYAxisAngle_ = startDragYAxisAngle_ = yAxisAngle;
}

void BoardRotationInput::OnDrag(const PointerEvent& event) {
    if (pointerId_ != event.pointerId) return;
    const Vec2 screen = Screen::size();
    const Vec2 travel = event.position - event.pressPosition;

    prevDragYAxisAngle_ = yAxisAngle;
    yAxisAngle = startDragYAxisAngle_ + travel.x / screen.x * kTurnPerWidth;

    const float steepness = std::abs(90 - Angle(travel, Vec2(0, 1)));
    xAxisAngle +=
        event.delta.y / screen.y * kTiltPerHeight * InverseLerp(kFlattestTilt, kSteepestTilt, steepness);
}

void BoardRotationInput::OnPointerUp(const PointerEvent& event) {
    if (pointerId_ == event.pointerId) Release();
}

// The release would never arrive.
void BoardRotationInput::OnDisable() {
    if (onDrag()) Release();
}

void BoardRotationInput::Release() {
    int quarter = NearestQuarter(yAxisAngle);
    const bool isFlick = std::abs(DeltaAngle(prevDragYAxisAngle_, yAxisAngle)) > kFlickStep;
    if (isFlick && quarter == NearestQuarter(startDragYAxisAngle_))
        quarter += yAxisAngle >= prevDragYAxisAngle_ ? 1 : -1;

    yAxisAngle = kQuarter * static_cast<float>(quarter);
    pointerId_.reset();
    if (yAxisAngle != startDragYAxisAngle_) onBoardRotated();
}

}  // namespace lumbrel
