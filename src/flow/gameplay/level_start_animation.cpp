/*
 * Play and GotoEnd both go through EnableBoard, which undoes the disabling done by
 * LevelCompleteAnimation::PrepareBoard. It comes before the fade, so the board takes input while
 * still fading in.
 */
#include "flow/gameplay/level_start_animation.h"

#include "core/shared_data.h"
#include "puzzle/view/board/board_view.h"
#include "ui/ui_controller.h"

namespace lumbrel {

LevelStartAnimation::LevelStartAnimation(BoardView& boardView)
    : boardView_(boardView), player_(boardView.OpacityAnim(0) + boardView.OpacityAnim(1).SetDuration(0.7f)) {}

void LevelStartAnimation::Play(bool withOpacity) {
    EnableBoard();
    if (withOpacity) player_.Play();
}

void LevelStartAnimation::GotoEnd() {
    EnableBoard();
    boardView_.setOpacity(1);
}

void LevelStartAnimation::Update() {
    EngineAnimPlayer::Update(player_);
}

void LevelStartAnimation::EnableBoard() {
    boardView_.setEnabled(true);
    boardView_.EnableTowersInput();

    UIController& ui = *UIController::instance;
    // A bonus level returns here, so the tutorial elements are not refreshed on it.
    if (SharedData::isBonusLevel()) return ui.HideSkinsButtonAtBonusLevel();
    ui.ShowSkinsButtonAfterBonusLevel();
    ui.UpdateTutorialElementsVisible();
}

}  // namespace lumbrel
