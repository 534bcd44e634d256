#include "level_forge/luck.h"

#include <bitset>

namespace lumbrel::Forge {
namespace {

constexpr int kGamesOfAMeasure = 400;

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
        Cells standing = stands_;
        Cells taken = stands_;
        Packings possible = kAnyPacking;
        double weight = 1;
        while (standing.any()) {
            int legal = 0;
            promising_.clear();
            for (const Move& move : moves_) {
                if (!standing[move.stand] || (move.covers & taken).any()) continue;
                ++legal;
                if (move.packings & possible) promising_.push_back(&move);
            }
            if (promising_.empty()) return 0;

            const int choices = static_cast<int>(promising_.size());
            const Move& move = *promising_[random.Index(choices)];
            weight *= static_cast<double>(choices) / legal;
            possible &= move.packings;
            standing.reset(move.stand);
            taken.reset(move.stand) |= move.covers;
        }
        return weight;
    }

private:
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
    Cells stands_;
    int packingCount_ = 0;
};

}  // namespace

double EstimateLuck(const Layout& layout, int games, Random& random) {
    MoveTable table(layout);
    double sum = 0;
    for (int game = 0; game < games; ++game) sum += table.Play(random);
    return sum / games;
}

double MeasureLuck(const Board& board) {
    Random random(1);
    return EstimateLuck(Layout(board), kGamesOfAMeasure, random);
}

}  // namespace lumbrel::Forge
