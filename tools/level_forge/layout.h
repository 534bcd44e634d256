// A solved board in the making, in a form that is quick to change and to copy.
//
// A tower must be laid before the one that covers its stand cell. Those ties form a forest unless they run
// in a circle, so a layout that never admits a circle always has an order that solves it.
#pragma once

#include <array>
#include <vector>

#include "engine/math/random.h"
#include "puzzle/logic/board.h"

namespace lumbrel::Forge {

// A cell is one number here: its place in a square with a rim of holes, so that no step leaves the square.
inline constexpr int kMaxSide = 14;
inline constexpr int kStride = kMaxSide + 2;
inline constexpr int kCellCount = kStride * kStride;
inline constexpr std::array<int, 4> kSteps{kStride, 1, -kStride, -1};  // as Direction::All

constexpr int CellAt(Vec2i point) {
    return point.x + 1 + (point.y + 1) * kStride;
}

constexpr Vec2i PointOf(int cell) {
    return {cell % kStride - 1, cell / kStride - 1};
}

// A lying tower.
struct Piece {
    int stand;
    int direction;  // index into kSteps
    int height;

    // From 1, next to the stand cell, to `height`.
    int Cell(int cube) const { return stand + kSteps[direction] * cube; }
    bool Covers(int cell) const;

    bool operator==(const Piece&) const = default;
};

class Layout {
public:
    // What may happen on a cell. One tower covers cells of one paint only.
    struct Ground {
        bool isTile = false;
        TowerColorId paint = TowerColorId::Undefined;  // Undefined: towers may only stand here
    };

    Layout() = default;

    // Any tower may cover any tile of the grid.
    explicit Layout(const Grid& grid);

    // The board's solution.
    explicit Layout(const Board& board);

    Ground& ground(int cell) { return ground_[cell]; }
    const Ground& ground(int cell) const { return ground_[cell]; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    int pieceCount() const { return static_cast<int>(pieces_.size()); }

    bool IsCovered(int cell) const { return coveredBy_[cell] != 0; }
    bool IsStand(int cell) const { return isStand_[cell]; }

    // To be covered, and not covered yet.
    bool IsOpen(int cell) const { return ground_[cell].paint != TowerColorId::Undefined && !IsCovered(cell); }
    int OpenCount() const;

    // Whether the tower finds tiles to lie on, whatever else is there.
    bool FitsTiles(const Piece& piece) const;

    // For a piece over open cells: whether its stand cell is to be had, and it closes no circle.
    bool CanStand(const Piece& piece) const;
    void Add(const Piece& piece);
    void Remove(int index);

    // The most towers in a row of which each lies over the stand cell of the one before.
    int LongestChain() const;

    // Towers that stand where another comes to lie.
    int Intersections() const;

    // Of a top face at that height over the cell, how many halves the standing towers hide from the corner
    // that the board is first seen from: 0, 1 or 2.
    int HiddenHalves(int cell, int height) const;

    // Towers whose tops are hidden altogether.
    int HiddenCount() const;

    // Cropped to the tiles in use, with the towers in one of the orders that solve it.
    Board ToBoard(Random& random) const;

private:
    // The piece that lies over this one's stand cell, or null.
    const Piece* Follower(const Piece& piece) const;
    int ChainFrom(const Piece& piece) const;
    void Mark(const Piece& piece, int number);

    std::array<Ground, kCellCount> ground_{};
    std::array<std::uint8_t, kCellCount> coveredBy_{};  // index of the piece, plus one
    std::array<bool, kCellCount> isStand_{};
    std::vector<Piece> pieces_;
};

}  // namespace lumbrel::Forge
