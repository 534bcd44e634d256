/*
 * Keeps the cells in one flat vector, and turns a cell into an index only after a bounds check.
 */
#include "puzzle/logic/grid.h"

#include <algorithm>
#include <stdexcept>

namespace lumbrel::inline GameLogic {

void Grid::SetSize(int width, int height) {
    cells_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), CellType::Hole);
    width_ = width;
    height_ = height;
}

int Grid::NormalTilesCount() const {
    return static_cast<int>(std::count(cells_.begin(), cells_.end(), CellType::NormalTile));
}

std::vector<Vec2i> Grid::normalTiles() const {
    std::vector<Vec2i> tiles;
    ForEachNormalTilesIndexed([&](Vec2i cell, int) { tiles.push_back(cell); });
    return tiles;
}

std::size_t Grid::IndexOf(Vec2i cell) const {
    // Without this check, x = width would silently land in the next row.
    if (!Contains(cell)) throw std::out_of_range("The cell is off the grid");
    // With width 4, cell (1, 2) has index 1 + 2 * 4 = 9.
    return static_cast<std::size_t>(cell.x + cell.y * width_);
}

}  // namespace lumbrel::inline GameLogic
