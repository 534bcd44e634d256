/*
 * Moves a mode's progress forward and adds up the levels completed in the modes of the main menu.
 */
#include "core/game_progress.h"

#include "core/global_config.h"

namespace lumbrel {

void GameProgress::SetMax(ModeProgress level) {
    if ((*this)[level.gameMode] < level) Set(level);
}

int GameProgress::totalLevelsComplete() const {
    int total = 0;
    // The current level is not complete yet: a mode at level 4 adds 3.
    for (const GameMode mode : GlobalConfig::MainMenuModes) total += (*this)[mode].levelNum - 1;
    return total;
}

}  // namespace lumbrel
