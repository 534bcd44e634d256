/*
 * Turns the flow's orders into calls on the board view, background, light and final figure, and
 * hands the board's outcomes back through three callbacks. A visual set has to be applied before
 * the first SetupBoardView, which dereferences the current set.
 */
#include "flow/gameplay/gameplay_view_controller.h"

#include "engine/os/log.h"
#include "puzzle/levels/current_logic_board.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/view/board/board_tiles.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/board/final_figure_controller.h"
#include "puzzle/view/crystals/board_crystals.h"
#include "puzzle/view/towers/towers_light.h"
#include "puzzle/visuals/background/background_controller.h"
#include "puzzle/visuals/skin_controller.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {

void GameplayViewController::InitSingletons() {
    BoardScale::instance = &parts_.boardScale;
    BoardRotation::instance = &parts_.boardRotation;
    BoardView::instance = &parts_.boardView;
}

void GameplayViewController::Init() {
    parts_.boardView.Init();
    parts_.background.Init();
    // Each lambda looks its callback up when the event fires, so the flow may assign it after this
    // runs. An empty std::function throws when called, so all three must be set before a board is
    // played.
    parts_.boardView.onSolved = [this] { onSubLevelWon(); };
    parts_.boardView.onLost = [this] { onLevelLost(); };
    parts_.boardView.onHintFailed = [this] { onHintEndedUnsolved(); };
}

void GameplayViewController::SetupBoardView(bool bestScaleAtStart) {
    ClearBoard();
    Board& board = parts_.currentBoard.board();
    // The old board is already cleared here, so an empty one leaves nothing standing.
    if (board.towers.empty()) return Log::Error("SubLevel is empty");

    parts_.boardView.Setup(board, *currentVisualSet_);
    if (bestScaleAtStart) parts_.boardScale.setScale(parts_.boardScale.GetBestFitScale());
}

void GameplayViewController::ClearBoard() {
    parts_.boardView.DestroyTowers();
    parts_.boardView.boardTiles.opacity = 0;
    parts_.boardView.crystals.Clear();
}

void GameplayViewController::ClearFinalFigure() {
    parts_.finalFigure.Clear();
}

void GameplayViewController::ApplySkin() {
    if (!SkinController::instance->isSkinApplicableAtLevel()) return;
    // Undefined names no particular set and leaves the choice to the skin controller. If the set
    // is unchanged this returns early, but the towers are still repainted below.
    ApplyVisualSet(VisualSetId::Undefined);
    parts_.boardView.ApplyVisualSet(*currentVisualSet_);
    parts_.boardView.ApplySkinToTowers(*currentVisualSet_);
    parts_.finalFigure.ApplySkinToTowers(*currentVisualSet_);
}

void GameplayViewController::ApplyVisualSet(VisualSetId id) {
    ApplyVisualSet(SkinController::instance->GetVisualSetForLevel(id));
}

void GameplayViewController::ApplyVisualSet(const VisualSetSO& visualSet) {
    Log::Info("Visual set: {}", Name(visualSet.data.id));
    // Sets are compared by address and kept as a bare pointer, so they must outlive this
    // controller.
    if (&visualSet == currentVisualSet_) return;

    const bool isFirst = currentVisualSet_ == nullptr;
    parts_.background.ApplyVisualSet(visualSet, isFirst);
    parts_.finalFigure.ApplyVisualSet(visualSet);
    parts_.towersLight.SetLight(visualSet, isFirst);
    currentVisualSet_ = &visualSet;
}

void GameplayViewController::ApplyHint() {
    parts_.boardView.Solve();
}

void GameplayViewController::Undo() {
    parts_.boardView.Undo();
}

}  // namespace lumbrel
