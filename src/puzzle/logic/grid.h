// The ground of a board: which cells are tiles and which are holes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace lumbrel::inline GameLogic {

// Steps between cells. On a board x grows to the right and y upward.
namespace Direction {

inline constexpr Vec2i Up{0, 1};
inline constexpr Vec2i Right{1, 0};
inline constexpr Vec2i Down{0, -1};
inline constexpr Vec2i Left{-1, 0};

// Clockwise, and in the order of a board record's direction codes.
inline constexpr std::array<Vec2i, 4> All{Up, Right, Down, Left};

}  // namespace Direction

class Grid {
public:
    enum class CellType : std::uint8_t { Hole, NormalTile };

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2i size() const { return {width_, height_}; }

    // Every cell becomes a hole.
    void SetSize(int width, int height);

    bool Contains(Vec2i cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_;
    }

    // False for a hole and for a cell off the grid.
    bool IsTile(Vec2i cell) const { return Contains(cell) && (*this)[cell] == CellType::NormalTile; }

    // These throw std::out_of_range for a cell off the grid.
    CellType Get(int x, int y) const { return (*this)[{x, y}]; }
    CellType operator[](Vec2i cell) const { return cells_[IndexOf(cell)]; }
    CellType& operator[](Vec2i cell) { return cells_[IndexOf(cell)]; }

    // Calls visit(cell, runningIndex) for the tiles, column by column.
    template <class Visit>
    void ForEachNormalTilesIndexed(Visit&& visit) const {
        int index = 0;
        for (int x = 0; x < width_; ++x) {
            for (int y = 0; y < height_; ++y) {
                if (Get(x, y) == CellType::NormalTile) visit(Vec2i(x, y), index++);
            }
        }
    }

    int NormalTilesCount() const;

    // Column by column.
    std::vector<Vec2i> normalTiles() const;

    bool operator==(const Grid&) const = default;

private:
    std::size_t IndexOf(Vec2i cell) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<CellType> cells_;  // row after row
};

}  // namespace lumbrel::inline GameLogic
