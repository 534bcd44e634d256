/*
 * Fades the board out, swaps it and fades the new one in, with one sequence that is built in the
 * constructor and replayed for each change. ChangeGameMode switches the mode at once, but the
 * board in view is rebuilt midway by ApplyBoardView, after its opacity has gone to 0. Update
 * advances the player.
 */
#include "flow/gameplay/change_mode_board_animation.h"

#include "flow/gameplay/gameplay_state_flow.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_view.h"

namespace lumbrel {
namespace {

constexpr float kHideTime = 0.1f;
constexpr float kShowTime = 0.35f;

}  // namespace

ChangeModeBoardAnimation::ChangeModeBoardAnimation(BoardPosition& boardPosition, BoardView& boardView)
    : boardPosition_(boardPosition) {
    const Anim slideOut = Anims::Dynamic([this] { return boardPosition_.HideAnim(kHideTime); });
    const Anim slideIn = Anims::Dynamic([this] { return boardPosition_.ShowAnim(kShowTime); });
    // `*` binds tighter than `+`, so this reads as slide with fade, one skipped frame, the swap,
    // then slide with fade.
    player_.Add(slideOut * boardView.OpacityAnim(0).SetDuration(kHideTime) + Anims::SkipFrames(1)
                + Anims::Call([] { GameplayStateFlow::instance->ApplyBoardView(true); })
                + slideIn * boardView.OpacityAnim(1).SetDuration(kShowTime));
}

void ChangeModeBoardAnimation::ChangeGameMode(GameMode gameMode, BoardPosition::ShowingType showingType) {
    GameplayStateFlow& flow = *GameplayStateFlow::instance;
    flow.ClearFinalFigure();
    flow.ChangeGameMode(gameMode, true);
    flow.ApplyVisualSets();
    boardPosition_.showingType = showingType;
    player_.Play();
}

void ChangeModeBoardAnimation::Update() {
    EngineAnimPlayer::Update(player_);
}

}  // namespace lumbrel
