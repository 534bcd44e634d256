// Winning by pointer events, from wherever the game is.
#pragma once

#include "driver/player.h"

namespace lumbrel {

// Backs out of whatever covers the board, and enters a mode if that leads to the main menu.
void GoToBoard(Player& player);

// Solves sub-levels until the level is credited.
void WinLevel(Player& player);

}  // namespace lumbrel
