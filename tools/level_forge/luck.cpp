#include "level_forge/luck.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace lumbrel::Forge {
namespace {

using Cells = std::bitset<kCellCount>;

// A packing gives every tower a direction so that no two overlap. Every solution is one.
using Packings = std::uint64_t;
constexpr int kMaxPackings = 64;
constexpr Packings kAnyPacking = ~Packings{0};

struct Move {
    Cells covers;
    int stand;
    Packings packings = 0;  // those that have this move
};

struct Position {
    Cells standing;
    Cells taken;                      // by towers, standing or lying
    Packings possible = kAnyPacking;  // those that have every move so far

    void Make(const Move& move) {
        standing.reset(move.stand);
        taken.reset(move.stand) |= move.covers;
        possible &= move.packings;
    }
};

class MoveTable {
public:
    explicit MoveTable(const Layout& layout) {
        for (const Piece& piece : layout.pieces()) {
            firstMove_.push_back(moves_.size());
            stands_.set(piece.stand);
            for (int direction = 0; direction < 4; ++direction) {
                const Piece turned{piece.stand, direction, piece.height};
                if (!layout.FitsTiles(turned)) continue;
                Move& move = moves_.emplace_back(Move{{}, piece.stand});
                for (int cube = 1; cube <= piece.height; ++cube) move.covers.set(turned.Cell(cube));
            }
        }
        firstMove_.push_back(moves_.size());

        FindPackings(0, {});
        // A board this loose is solved by chance often enough to need no steering.
        if (packingCount_ > kMaxPackings) {
            for (Move& move : moves_) move.packings = kAnyPacking;
        }
    }

    // The weight of one steered game: 0 if it gets stuck all the same.
    double Play(Random& random) {
        double weight = 1;
        for (Position position = Start(); position.standing.any();) {
            const int legal = ListMoves(position, promising_);
            if (promising_.empty()) return 0;

            const int choices = static_cast<int>(promising_.size());
            weight *= static_cast<double>(choices) / legal;
            position.Make(*promising_[random.Index(choices)]);
        }
        return weight;
    }

    Position Start() const { return {.standing = stands_, .taken = stands_}; }

    // Past `maxPositions` remembered positions the figure is worthless, and `IsCountedOut` tells so.
    double LuckFrom(const Position& position, std::size_t maxPositions = SIZE_MAX) {
        if (position.standing.none()) return 1;
        const auto [entry, isNew] = lucks_[position.standing].try_emplace(position.taken, -1);
        double& luck = entry->second;
        if (luck >= 0) return luck;
        if (isNew && ++positions_ > maxPositions) return 0;

        std::vector<const Move*> promising;
        const int legal = ListMoves(position, promising);
        luck = 0;
        for (const Move* move : promising) {
            Position next = position;
            next.Make(*move);
            luck += LuckFrom(next, maxPositions) / legal;
        }
        return luck;
    }

    bool IsCountedOut(std::size_t maxPositions) const { return positions_ > maxPositions; }

private:
    // Lists the legal moves that keep a packing possible, and gives the number of all legal ones.
    int ListMoves(const Position& position, std::vector<const Move*>& promising) const {
        int legal = 0;
        promising.clear();
        for (const Move& move : moves_) {
            if (!position.standing[move.stand] || (move.covers & position.taken).any()) continue;
            ++legal;
            if (move.packings & position.possible) promising.push_back(&move);
        }
        return legal;
    }

    // Gives the packings that go on from here, having marked their moves.
    Packings FindPackings(std::size_t tower, const Cells& covered) {
        if (tower + 1 == firstMove_.size()) return Packings{1} << (packingCount_++ % kMaxPackings);

        Packings found = 0;
        for (std::size_t i = firstMove_[tower]; i < firstMove_[tower + 1] && packingCount_ <= kMaxPackings;
             ++i) {
            if ((moves_[i].covers & covered).any()) continue;
            const Packings withMove = FindPackings(tower + 1, covered | moves_[i].covers);
            moves_[i].packings |= withMove;
            found |= withMove;
        }
        return found;
    }

    std::vector<Move> moves_;             // tower by tower
    std::vector<std::size_t> firstMove_;  // of each tower, and the end
    std::vector<const Move*> promising_;
    std::unordered_map<Cells, std::unordered_map<Cells, double>> lucks_;  // by standing, then taken cells
    Cells stands_;
    int packingCount_ = 0;
    std::size_t positions_ = 0;
};

// Enough for pictures whose towers have few wrong ways to fall. Past that, counting takes longer than the
// games of an estimate, and more so the larger the picture.
constexpr std::size_t kMaxCountedPositions = 3'000;
constexpr std::uint64_t kReckoningSeed = 1;

}  // namespace

double EstimateLuck(const Layout& layout, int games, Random& random) {
    MoveTable table(layout);
    double sum = 0;
    for (int game = 0; game < games; ++game) sum += table.Play(random);
    return sum / games;
}

double MeasureLuck(const Board& board) {
    MoveTable table{Layout(board)};
    return table.LuckFrom(table.Start());
}

double ReckonLuck(const Board& board) {
    const Layout layout(board);
    MoveTable table(layout);
    const double exact = table.LuckFrom(table.Start(), kMaxCountedPositions);
    if (!table.IsCountedOut(kMaxCountedPositions)) return exact;
    Random random(kReckoningSeed);
    return EstimateLuck(layout, kGamesOfAReckoning, random);
}

float LuckDistance(double a, double b) {
    constexpr double kFarthest = 1000;
    const double ratio = a > 0 ? std::min(std::max(a / b, b / a), kFarthest) : kFarthest;
    return static_cast<float>(4 * (std::sqrt(std::sqrt(ratio)) - 1));
}

}  // namespace lumbrel::Forge
