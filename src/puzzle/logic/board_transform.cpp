/*
 * Turns a board a quarter clockwise in place. Tiles, towers and crystals all go through one cell
 * mapping, so they keep their places relative to each other.
 */
#include "puzzle/logic/board_transform.h"

namespace lumbrel::inline GameLogic {

void BoardTransform::Rotate90Clockwise(Board& board) {
    const int width = board.grid.width();
    // With width 3, the bottom left cell (0, 0) goes to the top left (0, 2), and (2, 0) goes to
    // (0, 0).
    const auto turnCell = [width](Vec2i cell) { return Vec2i(cell.y, width - 1 - cell.x); };
    const auto turnDirection = [](Vec2i direction) { return Vec2i(direction.y, -direction.x); };

    Grid turned;
    turned.SetSize(board.grid.height(), width);
    board.grid.ForEachNormalTilesIndexed(
        [&](Vec2i cell, int) { turned[turnCell(cell)] = Grid::CellType::NormalTile; });
    board.grid = std::move(turned);

    for (const TowerPtr& tower : board.towers) {
        tower->standPosition = turnCell(tower->standPosition);
        tower->inititalRestDirection = turnDirection(tower->inititalRestDirection);
        tower->currentRestDirection = turnDirection(tower->currentRestDirection);
    }
    for (Vec2i& crystal : board.crystals) crystal = turnCell(crystal);
}

}  // namespace lumbrel::inline GameLogic
