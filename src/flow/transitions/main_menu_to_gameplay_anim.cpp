#include "flow/transitions/main_menu_to_gameplay_anim.h"

#include "core/shared_data.h"
#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "flow/gameplay/level_start_animation.h"
#include "flow/transitions/common_ui_anims.h"
#include "flow/transitions/window_to_gameplay.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_position.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/visuals/background/background_controller.h"
#include "ui/hud/ui_elements_visible_controller.h"
#include "ui/menu/main_menu_scroll.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

using Element = UIElementsVisibleController::Element;
using Reason = UIElementsVisibleController::Reason;

// Lets the long frame in which the level loads pass before anything moves.
constexpr float kLoadPause = 0.05f;
constexpr float kOpenTime = 0.4f;
constexpr float kCloseTime = 0.35f;
// The board comes in turned by this many degrees, and this much smaller than it will be.
constexpr float kStartTurn = 30;
constexpr float kStartScale = 0.9f;

constexpr Element kPanels[] = {Element::TopPanel, Element::SubLevelBar, Element::Moves};

void ShowHud() {
    UIElementsVisibleController& hud = *UIElementsVisibleController::instance;
    hud.ShowGameplayButtons(Reason::MainMenu);
    for (const Element panel : kPanels) hud.ShowElement(panel, Reason::MainMenu);
    UIController::instance->UpdateTutorialElementsVisible();
    hud.ShowTemporaryLabels(Reason::MainMenu);
}

void HideHud() {
    UIElementsVisibleController& hud = *UIElementsVisibleController::instance;
    // The menu takes over from the popup that it was reached through.
    hud.ShowGameplayButtons(Reason::Popup);
    hud.HideGameplayButtons(Reason::MainMenu);
    hud.HideTemporaryLabels(Reason::MainMenu);
    for (const Element panel : kPanels) hud.HideElement(panel, Reason::MainMenu);
}

}  // namespace

Anim MainMenuToGameplayAnim::ShowGameplayAnim() {
    const auto open = [this] {
        return Anims::Call([] {
                   BoardScale::instance->setScale(kStartScale * BoardScale::instance->GetBestFitScale());
               })
               + parts_.windowToGameplay.OpenWindowAnimation(kOpenTime)
                     * CommonUIAnims::RotateBoardToInputMode(kOpenTime, false)
               + Anims::Call([this] { FinishShowingGameplay(); });
    };
    return Anims::Call([this] { PrepareGameplay(); }) + Anims::Pause(kLoadPause) + Anims::Dynamic(open);
}

Anim MainMenuToGameplayAnim::ShowMainMenuAnim() {
    const Anim finish = Anims::Call([this] {
        parts_.background.Hide();
        parts_.windowToGameplay.Hide();
        parts_.boardPosition.object().setActive(false);
    });
    return Anims::Call([this] { PrepareMainMenu(); })
           + parts_.windowToGameplay.CloseWindowAnimation(kCloseTime) * Anims::Call(HideHud) + finish;
}

void MainMenuToGameplayAnim::PrepareGameplay() {
    // From the first frame, so that a second tap cannot land on the menu while play is already the screen.
    EventSystem::setEnabled(false);

    parts_.background.Show();
    parts_.windowToGameplay.Setup(gameMode);
    parts_.windowToGameplay.Show();
    parts_.boardPosition.object().setActive(true);

    LoadLevel();
    GameplayStateFlow::instance->OnSubLevelBeganPlay();

    // In input mode this turn would pass for the player's own, and end the lesson on turning before it began.
    BoardRotation::instance->mode = BoardRotation::Mode::Animation;
    BoardRotation::instance->setYAxisAngle(kStartTurn);
    BoardRotation::instance->ResetXAxisAngle();
    parts_.levelStartAnimation.Stop();
    parts_.levelStartAnimation.GotoEnd();
}

// A board that was left at the mode's furthest position is taken up as it stands.
void MainMenuToGameplayAnim::LoadLevel() const {
    GameplayStateFlow& flow = *GameplayStateFlow::instance;
    const ModeProgress loaded = SharedData::currentLevel;
    if (loaded.gameMode == gameMode && loaded >= SharedData::progress[gameMode]) {
        flow.ApplyVisualSets();
        return;
    }
    flow.ClearFinalFigure();
    flow.ReloadMode(gameMode);
    flow.ApplyVisualSets();
    flow.ApplyBoardView(true);
}

void MainMenuToGameplayAnim::FinishShowingGameplay() {
    EventSystem::setEnabled(true);
    parts_.mainMenu.setActive(false);
    parts_.windowToGameplay.SetClosedImmidiate();
    parts_.windowToGameplay.Hide();
    parts_.gameplayUI.setActive(true);
    ShowHud();
}

void MainMenuToGameplayAnim::PrepareMainMenu() {
    // The board shows until the window has closed, but must not be won or lost behind the menu.
    BoardView::instance->PauseTowers();
    parts_.mainMenu.setActive(true);
    parts_.mainMenuScroll.UpdateSpacing();
    Canvas::ForceUpdateAll();
    parts_.windowToGameplay.Setup(SharedData::currentLevel.gameMode);
    parts_.windowToGameplay.SetOpenedImmidiate();
    parts_.windowToGameplay.Show();
}

}  // namespace lumbrel
