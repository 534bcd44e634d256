#include "puzzle/view/board/board_rotation_input.h"

#include "engine/os/frame_clock.h"
#include "engine/os/screen.h"
#include "puzzle/view/board/board_viewport_rect.h"

namespace lumbrel {
namespace {

// Degrees, for a drag across the whole screen.
constexpr float kTurnPerWidth = -130, kTiltPerHeight = -70;
// The tilt is faster where it has to be for a drag down the room under the board to give this much. The next
// view is up to 20 degrees away, and a finger cannot go past the edge of the screen.
constexpr float kTiltPerRoom = -30;
// A drag begins to tilt when it is this steep, and tilts fully from that on.
constexpr float kFlattestTilt = 45, kSteepestTilt = 80;
constexpr float kQuarter = 90;
// Degrees a second. A drag whose last move was faster is a flick.
constexpr float kFlickSpeed = 60;

int NearestQuarter(float turn) {
    return RoundToInt(turn / kQuarter);
}

}  // namespace

void BoardRotationInput::OnPointerDown(const PointerEvent& event) {
    const float room = boardRect_.screenMinY();
    if (onDrag() || event.pressPosition.y > room) return;
    pointerId_ = event.pointerId;
    startDragYAxisAngle_ = yAxisAngle;
    tiltPerPixel_ = std::min(kTiltPerHeight / Screen::height(), kTiltPerRoom / std::max(room, 1.0f));
    turnSpeed_ = 0;
}

void BoardRotationInput::OnDrag(const PointerEvent& event) {
    if (pointerId_ != event.pointerId) return;
    const Vec2 travel = event.position - event.pressPosition;

    const float turn = startDragYAxisAngle_ + travel.x / Screen::width() * kTurnPerWidth;
    turnSpeed_ = (turn - std::exchange(yAxisAngle, turn)) / FrameClock::deltaTime();

    const float steepness = std::abs(90 - Angle(travel, Vec2(0, 1)));
    xAxisAngle += event.delta.y * tiltPerPixel_ * InverseLerp(kFlattestTilt, kSteepestTilt, steepness);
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
    if (std::abs(turnSpeed_) > kFlickSpeed && quarter == NearestQuarter(startDragYAxisAngle_))
        quarter += turnSpeed_ > 0 ? 1 : -1;

    yAxisAngle = kQuarter * static_cast<float>(quarter);
    pointerId_.reset();
    if (yAxisAngle != startDragYAxisAngle_) onBoardRotated();
}

}  // namespace lumbrel
