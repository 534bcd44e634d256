/*
 * Keeps the lying towers as a list, and beside it two tables that tell for each cell which piece
 * covers it and whether one stands there. Add and Remove keep the tables in step through Mark. The
 * checks and chain counts hop from a stand cell to the piece over it, and ToBoard turns the result
 * into a playable board.
 */
#include "level_forge/layout.h"

#include <algorithm>

#include "puzzle/logic/cell_bounds.h"

namespace lumbrel::Forge {

bool Piece::Covers(int cell) const {
    const int offset = cell - stand;
    const int cube = offset / kSteps[direction];
    // The division truncates, so multiplying back rejects cells off the line: with a step of 16,
    // an offset of 33 gives cube 2, but 2 * 16 is 32.
    return cube >= 1 && cube <= height && cube * kSteps[direction] == offset;
}

Layout::Layout(const Grid& grid) {
    for (const Vec2i tile : grid.normalTiles()) ground_.at(CellAt(tile)) = {true, TowerColorId::White0};
}

Layout::Layout(const Board& board) : Layout(board.grid) {
    for (const TowerPtr& tower : board.towers) {
        const auto direction =
            std::find(Direction::All.begin(), Direction::All.end(), tower->inititalRestDirection);
        Add({CellAt(tower->standPosition), static_cast<int>(direction - Direction::All.begin()),
             tower->height});
    }
}

int Layout::OpenCount() const {
    int count = 0;
    for (int cell = 0; cell < kCellCount; ++cell) count += IsOpen(cell);
    return count;
}

bool Layout::FitsTiles(const Piece& piece) const {
    for (int cube = 1; cube <= piece.height; ++cube) {
        const int cell = piece.Cell(cube);
        // An unpainted cell will do if a tower stands there, since ToBoard makes it a tile too.
        if (ground_[cell].paint == TowerColorId::Undefined && !IsStand(cell)) return false;
    }
    return true;
}

bool Layout::CanStand(const Piece& piece) const {
    if (!ground_[piece.stand].isTile || IsStand(piece.stand)) return false;
    // Follows the pieces that must be laid after this one. If A covers its stand cell and B covers
    // A's, covering B's stand cell would close a circle. The walk ends because the layout holds no
    // circle yet.
    for (const Piece* later = Follower(piece); later; later = Follower(*later)) {
        if (piece.Covers(later->stand)) return false;
    }
    return true;
}

void Layout::Add(const Piece& piece) {
    pieces_.push_back(piece);
    Mark(piece, pieceCount());
}

void Layout::Remove(int index) {
    Mark(pieces_[index], 0);
    pieces_[index] = pieces_.back();
    pieces_.pop_back();
    // The last piece has moved into the gap, so its cells need its new number: removing index 1 of
    // four turns their 4 into 2. Indexes held by a caller may be stale afterwards.
    if (index < pieceCount()) Mark(pieces_[index], index + 1);
}

int Layout::LongestChain() const {
    int longest = 0;
    for (const Piece& piece : pieces_) longest = std::max(longest, ChainFrom(piece));
    return longest;
}

int Layout::Intersections() const {
    return static_cast<int>(std::count_if(pieces_.begin(), pieces_.end(),
                                          [this](const Piece& piece) { return IsCovered(piece.stand); }));
}

int Layout::HiddenHalves(int cell, int height) const {
    // On screen a cell is two columns wide, and a step to the back lifts it by half a cube.
    bool left = false;
    bool right = false;
    for (const Piece& piece : pieces_) {
        const Vec2i behind = PointOf(cell) - PointOf(piece.stand);
        const int depth = behind.x + behind.y;
        // Each step of depth raises the face by half a cube, so heights are compared doubled.
        // Straight behind at depth 2, a tower one cube taller hides both halves; a tower at depth
        // 0 or less, such as the one on the cell itself, hides nothing.
        if (depth <= 0 || 2 * piece.height < 2 * height + depth) continue;
        const int columns = behind.x - behind.y;
        left |= columns == 0 || columns == 1;
        right |= columns == 0 || columns == -1;
    }
    return left + right;
}

int Layout::HiddenCount() const {
    return static_cast<int>(std::count_if(pieces_.begin(), pieces_.end(), [this](const Piece& piece) {
        return HiddenHalves(piece.stand, piece.height) == 2;
    }));
}

Board Layout::ToBoard(Random& random) const {
    std::vector<Vec2i> tiles;
    CellBounds box;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (ground_[cell].paint == TowerColorId::Undefined && !IsStand(cell)) continue;
        tiles.push_back(PointOf(cell));
        box.Include(tiles.back());
    }

    Board board;
    board.grid.SetSize(box.size().x, box.size().y);
    for (const Vec2i tile : tiles) board.grid[tile - box.min] = Grid::CellType::NormalTile;

    // Skins colour towers by their place in the list, so the order should give away no more than it must.
    for (std::vector<Piece> left = pieces_; !left.empty();) {
        const auto next = left.begin() + random.Index(static_cast<int>(left.size()));
        // A tower that covers the stand cell of one still left has to wait, so another is drawn.
        // Without circles some tower is always free to go, which is what ends the loop.
        if (std::any_of(left.begin(), left.end(),
                        [&](const Piece& other) { return next->Covers(other.stand); }))
            continue;
        board.AddTower({PointOf(next->stand) - box.min, next->height, Direction::All[next->direction],
                        ground_[next->Cell(1)].paint});
        left.erase(next);
    }
    return board;
}

const Piece* Layout::Follower(const Piece& piece) const {
    return IsCovered(piece.stand) ? &pieces_[coveredBy_[piece.stand] - 1] : nullptr;
}

int Layout::ChainFrom(const Piece& piece) const {
    const Piece* follower = Follower(piece);
    // A tower whose stand cell is uncovered counts as a chain of 1. The recursion relies on there
    // being no circle.
    return follower ? 1 + ChainFrom(*follower) : 1;
}

// Number is the index plus one, and 0 clears the cells without asking whose they are, so pieces
// must not overlap.
void Layout::Mark(const Piece& piece, int number) {
    isStand_[piece.stand] = number != 0;
    for (int cube = 1; cube <= piece.height; ++cube)
        coveredBy_[piece.Cell(cube)] = static_cast<std::uint8_t>(number);
}

}  // namespace lumbrel::Forge
