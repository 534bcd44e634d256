/*
 * Answers questions about shapes by flood fill and by comparing byte surveys of a board. For a
 * hash, the board is surveyed in all four turns, plain and mirrored, and the greatest survey
 * stands for them all. A grid is treated as a board without towers, so both kinds share the same
 * turning and hashing.
 */
#include "level_forge/shapes.h"

#include <algorithm>

#include "puzzle/logic/board_transform.h"
#include "puzzle/logic/cell_bounds.h"

namespace lumbrel::Forge {
namespace {

Board BareBoard(const Grid& grid) {
    Board board;
    board.grid = grid;
    return board;
}

// The width, then a byte a cell: 0 for a hole, else 1 more than the height of what stands there.
std::vector<std::uint8_t> Survey(const Board& board, bool mirrored) {
    const int width = board.grid.width();
    std::vector<std::uint8_t> bytes(1 + width * board.grid.height());
    const auto at = [&](Vec2i cell) -> auto& {
        return bytes[1 + (mirrored ? width - 1 - cell.x : cell.x) + cell.y * width];
    };

    // Without the width, a 2 x 6 and a 3 x 4 board could give the same bytes.
    bytes[0] = static_cast<std::uint8_t>(width);
    // Tiles must come first, as the towers then overwrite their stand cells: a tower of height 3
    // leaves a 4.
    board.grid.ForEachNormalTilesIndexed([&](Vec2i cell, int) { at(cell) = 1; });
    for (const TowerPtr& tower : board.towers)
        at(tower->standPosition) = static_cast<std::uint8_t>(1 + tower->height);
    return bytes;
}

}  // namespace

bool IsWhole(const Grid& grid) {
    const std::vector<Vec2i> tiles = grid.normalTiles();
    if (tiles.empty()) return false;

    Grid unreached = grid;
    CellBounds box;
    for (std::vector<Vec2i> frontier{tiles[0]}; !frontier.empty();) {
        const Vec2i cell = frontier.back();
        frontier.pop_back();
        // A cell can be waiting several times, once for each neighbour that pushed it; after the
        // first visit it is a hole here.
        if (!unreached.IsTile(cell)) continue;
        unreached[cell] = Grid::CellType::Hole;
        box.Include(cell);
        for (const Vec2i direction : Direction::All) frontier.push_back(cell + direction);
    }
    return unreached.NormalTilesCount() == 0 && box.size() == grid.size();
}

Grid Turned(const Grid& grid, int quarterTurns) {
    Board board = BareBoard(grid);
    for (int turn = 0; turn < quarterTurns; ++turn) BoardTransform::Rotate90Clockwise(board);
    return board.grid;
}

BoardHash HashOf(const Board& board) {
    // Rotating changes the board in place, so the caller's board is spared by working on a clone.
    Board turning = board.Clone();
    std::vector<std::uint8_t> greatest;
    for (int turn = 0; turn < 4; ++turn) {
        for (const bool mirrored : {false, true}) greatest = std::max(greatest, Survey(turning, mirrored));
        BoardTransform::Rotate90Clockwise(turning);
    }
    return {greatest};
}

BoardHash HashOf(const Grid& grid) {
    return HashOf(BareBoard(grid));
}

}  // namespace lumbrel::Forge
