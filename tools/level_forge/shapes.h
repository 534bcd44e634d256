// Questions about the shape of a grid or a board, whichever way round it lies.
#pragma once

#include "puzzle/logic/board.h"
#include "puzzle/logic/sub_level_so.h"

namespace lumbrel::Forge {

// In one piece, and reaching all four edges of the grid.
bool IsWhole(const Grid& grid);

Grid Turned(const Grid& grid, int quarterTurns);

// The same for boards with the same tiles and standing towers, however they are turned or mirrored.
BoardHash HashOf(const Board& board);
BoardHash HashOf(const Grid& grid);

}  // namespace lumbrel::Forge
