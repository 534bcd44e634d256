/*
 * A tap opens the mode or, once its levels are used up, a popup, while Update keeps the progress
 * text in step with the saved level number.
 */
#include "ui/menu/main_menu_mode_banner.h"

#include <fmt/core.h>

#include "core/shared_data.h"
#include "engine/ui/text.h"
#include "puzzle/levels/levels_collection_so.h"
#include "services/game_service/events_controller.h"
#include "ui/popups/popup_type.h"
#include "ui/ui_controller.h"

namespace lumbrel {

void MainMenuModeBanner::OnClick() const {
    if (!UIController::instance->isUncovered(UIController::State::MainMenu)) return;
    // Another banner may have been tapped while the menu was still sliding in.
    if (UIController::instance->state() != UIController::State::MainMenu) return;

    const GameMode mode = parts_.gameMode;
    // The level number passes the total once the last level is done: of 50 levels, number 50 still
    // plays and 51 brings the popup.
    if (LevelsCollectionSO::instance->GetTotalLevels(mode) < SharedData::progress[mode].levelNum) {
        UIController::instance->ShowPopup(PopupType::LastLevel);
        return;
    }
    UIController::instance->ShowGameplay(mode);
    EventsController::OnModeSelected(mode);
}

void MainMenuModeBanner::Update() {
    if (!SharedData::isGameLoaded) return;
    const int reached = SharedData::progress[parts_.gameMode].levelNum;
    if (levelNum_ == reached) return;
    levelNum_ = reached;

    // The number is capped for display, so level 51 of 50 reads as 50 / 50.
    const int total = LevelsCollectionSO::instance->GetTotalLevels(parts_.gameMode);
    parts_.progressText.setText(fmt::format("{}\u2009/\u2009{}", std::min(reached, total), total));
}

}  // namespace lumbrel
