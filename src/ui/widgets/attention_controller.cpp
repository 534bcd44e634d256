/*
 * Answers from saved progress alone, keeping no state, whether a button should be highlighted.
 */
#include "ui/widgets/attention_controller.h"

#include "core/shared_data.h"

namespace lumbrel {

bool AttentionController::IsHighlighted(ElementId id, GameMode gameMode) {
    constexpr int kLevelsWithoutMainMenu = 5;
    switch (id) {
    case ElementId::GameplayMenuButton:
    case ElementId::MainMenuButton:
        // Strictly more than five: after 5 completed levels there is no highlight, after 6 there
        // is, until the main menu has been opened once.
        return !SharedData::mainMenuFound
               && SharedData::progress.totalLevelsComplete() > kLevelsWithoutMainMenu;
    case ElementId::MainMenuModeButton:
        return !SharedData::progress.IsModeReached(gameMode);
    case ElementId::None:
        break;
    }
    return false;
}

}  // namespace lumbrel
