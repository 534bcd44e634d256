/*
 * Works out a straight swipe under the board in world space, starts it on request, and stops it
 * when play is interrupted or the board has been turned.
 */
#include "flow/tutorials/rotate_board_hand_animation.h"

#include "core/shared_data.h"
#include "engine/render/camera.h"
#include "puzzle/view/board/board_viewport_rect.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

constexpr float kPause = 0.5f;
constexpr float kHandScale = 1.2f;
constexpr float kTrailWidth = 0.35f;
constexpr float kHalfSwipe = 1.8f;
// Of the way from the bottom of the screen up to the board.
constexpr float kSwipeHeight = 0.6f;

}  // namespace

void RotateBoardHandAnimation::Play() {
    if (!isIdle()) return;
    // Begin reads the path to place the trail before the first cycle has run, so the path must be
    // set by then.
    OnCycleStart();
    Begin(kPause, kHandScale, kTrailWidth);
}

void RotateBoardHandAnimation::OnCycleStart() {
    // With the board's lower edge at 0.3 of the screen height, the ray goes through 0.18.
    const Ray ray = mainCamera().ViewportPointToRay({0, kSwipeHeight * boardRect_.rect().min.y});
    const float y = Plane{kForward}.Meet(ray).y;
    path_ = {{-kHalfSwipe, y, 0}, {0, y, 0}, {kHalfSwipe, y, 0}};
}

void RotateBoardHandAnimation::Update() {
    GestureHand::Update();
    if (!isGesturing()) return;

    const UIController& ui = *UIController::instance;
    if (ui.state() != UIController::State::Gameplay || SharedData::rotateBoardTutorialCompleted
        || ui.atPopup() || ui.atSkinShop()) {
        Stop();
    }
}

}  // namespace lumbrel
