/*
 * Eases the board's turn and tilt, frame by frame, toward what the finger or the chosen view asks
 * for. The tilt is applied to this object and the turn to a separate container. In Mode::Input,
 * Update follows the turn, then either follows a tilt drag or, without a drag, saves the chosen
 * view and settles on its angle. The view lives in SharedData and changes while the drag is still
 * going on.
 */
#include "puzzle/view/board/board_rotation.h"

#include <utility>

#include "core/local_save.h"
#include "core/shared_data.h"
#include "engine/os/frame_clock.h"
#include "lib/anim/easing.h"

namespace lumbrel {
namespace {

constexpr float kCornerOnTurn = -45;
// How fast the board follows, per second.
constexpr float kDragRate = 10, kSettleRate = 6;
constexpr float kArrivedAngle = 0.01f;
// A player who has turned the board this far needs no lesson in it.
constexpr float kLearnedTurn = 25;
// How far the finger pulls before a locked view objects.
constexpr float kLockedPull = 19;
// The pull below the default view that takes the board all the way to its lowest tilt.
constexpr float kFullDownwardPull = -90;

float ChosenViewAngle() {
    switch (SharedData::cameraViewType) {
    case CameraViewType::TopView:
        return BoardRotation::TopViewXAxisAngle;
    case CameraViewType::MiddleView:
        return BoardRotation::MiddleViewXAxisAngle;
    default:
        return BoardRotation::DefaultXAxisAngle();
    }
}

}  // namespace

float BoardRotation::DefaultXAxisAngle() {
    // When raising, the default view has the middle view's angle, so the two look alike.
    return SharedData::isRaise() ? MiddleViewXAxisAngle : 0;
}

BoardRotation::BoardRotation(BoardRotationInput& finger, SceneObject& mainRotationContainer)
    : input(finger), mainRotationContainer_(mainRotationContainer) {
    setYAxisAngle(0);
}

void BoardRotation::setXAxisAngle(float angle) {
    xAxisAngle_ = angle;
    object().setLocalRotation(Euler({-angle, 0, 0}));
}

float BoardRotation::xAxisAnglePercent() const {
    // 0 at the default view and 1 at the top view.
    return (xAxisAngle_ - DefaultXAxisAngle()) / (TopViewXAxisAngle - DefaultXAxisAngle());
}

void BoardRotation::setYAxisAngle(float angle) {
    yAxisAngle_ = angle;
    // yAxisAngle_ leaves the corner offset out: at 0 the container is turned by -45 degrees.
    mainRotationContainer_.setLocalRotation(Euler({0, angle + kCornerOnTurn, 0}));
}

// Without `immidiate` only the input is cleared, and FollowTurn eases the board back toward
// targetAngleOffset.
void BoardRotation::ResetInputAngle(bool immidiate) {
    input.yAxisAngle = 0;
    if (immidiate) setYAxisAngle(0);
}

void BoardRotation::ResetXAxisAngle() {
    setXAxisAngle(ChosenViewAngle());
    input.xAxisAngle = xAxisAngle_;
}

void BoardRotation::Update() {
    const float dt = FrameClock::deltaTime();
    switch (mode) {
    case Mode::Animation:
        // Keeps the input in step, so that a return to Mode::Input doesn't pull the board toward
        // stale finger angles.
        input.yAxisAngle = yAxisAngle_;
        input.xAxisAngle = xAxisAngle_;
        break;
    case Mode::Presentation:
        setYAxisAngle(yAxisAngle_ + dt * presentationSpeed);
        break;
    case Mode::Input:
        FollowTurn(dt);
        if (input.onDrag()) {
            if (!viewBeforeDrag_) viewBeforeDrag_ = SharedData::cameraViewType;
            FollowTiltDrag(dt);
        } else {
            SaveChosenView();
            SettleTilt(dt);
        }
        if (std::abs(yAxisAngle_) > kLearnedTurn) SharedData::rotateBoardTutorialCompleted = true;
        break;
    }
}

void BoardRotation::FollowTurn(float dt) {
    const float target = targetAngleOffset + input.yAxisAngle;
    if (yAxisAngle_ == target) return;
    // Each frame covers a share of the angle that is left: at drag rate 10, a frame of 0.02 s
    // covers a fifth. Such steps alone would only creep up on the target, hence the snap once it
    // is within kArrivedAngle.
    const float turn = LerpAngle(yAxisAngle_, target, dt * (input.onDrag() ? kDragRate : kSettleRate));
    setYAxisAngle(std::abs(DeltaAngle(turn, target)) < kArrivedAngle ? target : turn);
}

void BoardRotation::FollowTiltDrag(float dt) {
    float goal = input.xAxisAngle;
    if (SharedData::isCameraViewLocked) {
        // A locked view neither tilts nor changes, and the handler is called again on each frame
        // that the pull lasts.
        if (std::abs(goal - xAxisAngle_) >= kLockedPull) onAttemptToChangedLockedView();
        return;
    }

    // Below zero the ease-out gives most of the tilt early in the pull, and from -90 on Clamp01
    // holds the goal at MinXAxisAngle.
    if (goal < 0) goal = MinXAxisAngle * EasingFuncs::Exponential::Out(Clamp01(goal / kFullDownwardPull));
    if (goal >= TopViewXAxisAngle - SnapXAxisDelta) {
        SharedData::cameraViewType = CameraViewType::TopView;
        goal = TopViewXAxisAngle;
    } else if (!SharedData::isRaise() && std::abs(MiddleViewXAxisAngle - goal) <= SnapXAxisDelta) {
        SharedData::cameraViewType = CameraViewType::MiddleView;
        goal = MiddleViewXAxisAngle;
    } else {
        // Outside the snap ranges the tilt follows the finger freely, but a view is still picked,
        // for SettleTilt to go to after the drag.
        SharedData::cameraViewType =
            goal > MiddleViewXAxisAngle ? CameraViewType::MiddleView : CameraViewType::DefaultView;
    }
    setXAxisAngle(LerpAngle(xAxisAngle_, goal, dt * kDragRate));
}

// A drag may pass through every view; the one it ends in is the player's choice.
void BoardRotation::SaveChosenView() {
    // The exchange empties the note, so a drag is judged once, on the first input frame after it.
    // One that ends in the view it began with saves nothing.
    if (viewBeforeDrag_ && std::exchange(viewBeforeDrag_, std::nullopt) != SharedData::cameraViewType)
        LocalSave::Save();
}

void BoardRotation::SettleTilt(float dt) {
    const float target = ChosenViewAngle();
    if (xAxisAngle_ != target) {
        const float tilt = LerpAngle(xAxisAngle_, target, dt * kSettleRate);
        setXAxisAngle(std::abs(tilt - target) < kArrivedAngle ? target : tilt);
    }
    input.xAxisAngle = xAxisAngle_;
    // Fires as soon as the top view is the one to settle on, without waiting for the tilt to
    // arrive, and not again while the flag stays set.
    if (target == TopViewXAxisAngle && !std::exchange(SharedData::topViewFound, true)) onTopViewFound();
}

}  // namespace lumbrel
