/*
 * Improves a layout round by round: each round copies the current one, removes a few pieces around
 * one spot, covers the open cells again and has the goal's cost function judge the outcome. A
 * trial may be somewhat worse than the layout it came from and still replace it, while the
 * cheapest one met is kept apart and returned. All chance comes from the caller's Random, so the
 * order of the draws shapes the result.
 */
#include "level_forge/layout_search.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace lumbrel::Forge {
namespace {

// How much worse a layout may be and still be moved on to, in the first round. It falls to 0 by the last.
constexpr float kFirstSlack = 2.5f;

constexpr int kMaxTornOut = 4;

// How many cells of the same paint are open beyond this one.
int OpenRun(const Layout& layout, int cell, int step) {
    const TowerColorId paint = layout.ground(cell).paint;
    int run = 0;
    for (int next = cell + step; layout.IsOpen(next) && layout.ground(next).paint == paint; next += step)
        ++run;
    return run;
}

// One of the pieces that can cover the cell, drawn by appeal.
std::optional<Piece> DrawPiece(const Layout& layout, int cell, const SearchGoal& goal, Random& random) {
    std::optional<Piece> drawn;
    float total = 0;
    for (int direction = 0; direction < 4; ++direction) {
        const int step = kSteps[direction];
        const int behind = OpenRun(layout, cell, -step);
        const int ahead = OpenRun(layout, cell, step);
        // The cell is to be cube number `cube` of the tower, counted from the stand. With 1 open
        // cell behind and 2 ahead, cube 1 allows heights 1 to 3, and cube 2 heights 2 to 4.
        for (int cube = 1; cube <= behind + 1; ++cube) {
            for (int height = cube; height <= std::min(cube + ahead, kMaxTowerHeight); ++height) {
                const Piece piece{cell - step * cube, direction, height};
                const float appeal = goal.appeal(piece);
                if (appeal <= 0 || !layout.CanStand(piece)) continue;
                total += appeal;
                // Keeps one candidate without a list: appeals of 1, 4 and 9 oust the earlier
                // choice with chances 1, 4/5 and 9/14, so they end up drawn with 1/14, 4/14 and
                // 9/14.
                if (random.Value() * total <= appeal) drawn = piece;
            }
        }
    }
    return drawn;
}

// Nooks come first: left for later, they would take one-cube towers or stay bare.
void Fill(Layout& layout, const SearchGoal& goal, Random& random) {
    std::vector<int> open;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!layout.IsOpen(cell)) continue;
        open.push_back(cell);
        // Shuffles as the list grows, because min_element takes the first of several equally
        // narrow cells.
        std::swap(open.back(), open[random.Index(static_cast<int>(open.size()))]);
    }
    const auto room = [&layout](int cell) {
        return std::count_if(kSteps.begin(), kSteps.end(),
                             [&](int step) { return layout.IsOpen(cell + step); });
    };

    while (!open.empty() && layout.pieceCount() < goal.maxPieces) {
        const int cell =
            *std::min_element(open.begin(), open.end(), [&](int a, int b) { return room(a) < room(b); });
        if (const auto piece = DrawPiece(layout, cell, goal, random)) layout.Add(*piece);
        // The chosen cell goes even if no piece fitted. It then stays open in the layout, but the
        // loop still ends.
        std::erase_if(open, [&](int other) { return other == cell || !layout.IsOpen(other); });
    }
}

void TearOut(Layout& layout, Random& random) {
    if (layout.pieceCount() == 0) return;
    const auto anyCellOf = [&random](const Piece& piece) {
        return PointOf(piece.Cell(random.Between(0, piece.height)));
    };
    const Vec2i centre = anyCellOf(layout.pieces()[random.Index(layout.pieceCount())]);

    // Never more than there are pieces, so each pass finds one to remove.
    for (int left = random.Between(1, std::min(kMaxTornOut, layout.pieceCount())); left > 0; --left) {
        int nearest = 0;
        int nearestDistance = kCellCount;
        for (int i = 0; i < layout.pieceCount(); ++i) {
            const Vec2i offset = anyCellOf(layout.pieces()[i]) - centre;
            const int distance = std::abs(offset.x) + std::abs(offset.y);
            if (distance >= nearestDistance) continue;
            nearest = i;
            nearestDistance = distance;
        }
        layout.Remove(nearest);
    }
}

}  // namespace

SearchResult SearchLayout(const Layout& ground, const SearchGoal& goal, Random& random) {
    // With the highest cost there is, the bare ground gives way to the first trial.
    SearchResult current{ground, std::numeric_limits<float>::max()};
    SearchResult best = current;
    Layout trial;
    for (int round = 0; round < goal.rounds && best.cost > goal.goodEnough; ++round) {
        trial = current.layout;
        TearOut(trial, random);
        Fill(trial, goal, random);

        // With 100 rounds this is 2.5 in round 0, 1.25 in round 50 and 0.025 in round 99.
        const float slack =
            kFirstSlack * static_cast<float>(goal.rounds - round) / static_cast<float>(goal.rounds);
        const float luckOfTheDraw = random.Value();
        const float limit = current.cost + slack * luckOfTheDraw * luckOfTheDraw;
        // The limit is drawn first so that the cost function can stop early; a figure above it may
        // be incomplete and serves only to reject.
        const float cost = goal.cost(trial, limit);
        if (cost > limit) continue;
        current = {trial, cost};
        if (cost < best.cost) best = current;
    }
    return best;
}

}  // namespace lumbrel::Forge
