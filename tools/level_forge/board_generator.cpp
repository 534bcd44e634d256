/*
 * Builds one board from a BoardBrief by search, then dresses it. GenerateBoard punches the holes,
 * draws the allowed directions and sets up a Judge, whose Cost steers SearchLayout and whose
 * Accepts has the last word on what was found; only an accepted layout becomes a Board and gets
 * its colours and crystals. All steps, the search and the luck estimates included, draw from one
 * Random seeded by the brief, so adding or reordering a draw changes the boards that given seeds
 * yield.
 */
#include "level_forge/board_generator.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "level_forge/chance.h"
#include "level_forge/layout_search.h"
#include "level_forge/luck.h"
#include "level_forge/shapes.h"

namespace lumbrel::Forge {
namespace {

using Params = BoardGeneratorParams;
using enum TowerColorId;

constexpr float kFaultCost = 4;          // of each breach of a rule
constexpr float kHiddenTopsCost = 1.5f;  // these three by the share of the board that they concern
constexpr float kHiddenTilesCost = 1;
constexpr float kBareTilesCost = 4;
constexpr float kGoodEnough = 0.9f;
constexpr int kGamesOfAnEstimate = 24;
constexpr int kTowersPerLoneCube = 7;  // more one-cube towers than that look like litter
constexpr int kTowersPerRepeat = 3;
constexpr int kTriesPerHole = 20;
constexpr int kMaxSmallHeight = 3;
constexpr int kMinBigHeight = 3;

constexpr std::array kPlainColors{Red0, Blue0, Yellow0, Green0, Purple0, Orange0, Teal0, Pink0};

// Turns the grid, then tries random tiles as holes. Two holes get 2 * 20 = 40 tries between them;
// if those run out, the grid comes back with fewer holes than asked for.
Grid PrepareGrid(const Params& params, Random& random) {
    Grid grid = Turned(params.grid, static_cast<int>(params.gridRotation));
    int holes = params.additionalHoles;
    for (int tries = holes * kTriesPerHole; tries > 0 && holes > 0; --tries) {
        Grid punched = grid;
        const Vec2i hole = Pick(grid.normalTiles(), random);
        punched[hole] = Grid::CellType::Hole;
        const auto hasTileTo = [&](Vec2i direction) { return grid.IsTile(hole + direction); };
        // A hole needs a tile on each side and must leave the grid whole. The test runs on a copy,
        // so a rejected hole leaves `grid` as it was.
        if (!std::all_of(Direction::All.begin(), Direction::All.end(), hasTileTo) || !IsWhole(punched))
            continue;
        grid = punched;
        --holes;
    }
    return grid;
}

std::bitset<4> DrawDirections(Params::DirectionsType type, Random& random) {
    const int first = random.Index(4);
    switch (type) {
    case Params::DirectionsType::OneDirection:
        return 1u << first;
    case Params::DirectionsType::TwoDirections:
        // An offset of 1 to 3 cannot land on the first direction again: first 3 and offset 2 give
        // 5 % 4 = 1, so bits 3 and 1 are set.
        return 1u << first | 1u << (first + random.Between(1, 3)) % 4;
    default:
        // Chain also comes here: its wish is weighed in PatternMisses, not met by a choice of
        // directions.
        return 0b1111;
    }
}

float HeightAppeal(const Params& params, int height) {
    if (height < params.minTowerHeight || height > params.maxTowerHeight) return 0;
    if (params.avarageTowerHeight <= 0) return 1;
    const float offset = static_cast<float>(height) - params.avarageTowerHeight;
    // With an average of 2.7, height 3 scores 0.97, height 5 scores 0.39 and a lone cube just
    // 0.08.
    return (height == 1 ? 0.15f : 1) / (1 + 0.3f * offset * offset);
}

// By how many towers the heights miss their pattern.
int HeightMisfits(const Params& params, const Layout& layout) {
    const auto between = [&layout](int low, int high) {
        return static_cast<int>(
            std::count_if(layout.pieces().begin(), layout.pieces().end(),
                          [=](const Piece& piece) { return piece.height >= low && piece.height <= high; }));
    };
    const int lowest = params.minTowerHeight;
    const int highest = std::min(params.maxTowerHeight, kMaxTowerHeight);

    switch (params.heightsType) {
    case Params::HeightsType::Unique: {
        int different = 0;
        for (int height = lowest; height <= highest; ++height) different += between(height, height) > 0;
        // Wants as many different heights as the towers or the range allow: towers of 2, 3, 3 and
        // 5 in a range of 1 to 6 miss by min(4, 6) - 3 = 1.
        return std::min(layout.pieceCount(), highest - lowest + 1) - different;
    }
    case Params::HeightsType::OneSmallManyBig:
        // One tower of the lowest height and none between it and the big ones: 1, 2, 4, 4 misses
        // by 1, for the 2.
        return std::abs(between(lowest, lowest) - 1) + between(lowest + 1, kMinBigHeight - 1);
    case Params::HeightsType::OneBigManySmall:
        return std::abs(between(highest, highest) - 1) + between(kMaxSmallHeight + 1, highest - 1);
    default:
        return 0;
    }
}

// Weighs a layout by its faults (broken rules), its misses (wishes not met) and its looks.
class Judge {
public:
    Judge(const BoardBrief& brief, const Grid& grid, std::span<const Board> siblings) : brief_(brief) {
        for (const Vec2i tile : grid.normalTiles()) tiles_.push_back(CellAt(tile));
        // Rounded down: 30 tiles at a coverage of 0.81 leave 5.7, so 5 may stay bare.
        maxBareTiles_ =
            static_cast<int>(static_cast<float>(tiles_.size()) * (1 - brief.params.towersCoverage));
        for (const Board& sibling : siblings) {
            const Layout layout(sibling);
            seen_.insert(seen_.end(), layout.pieces().begin(), layout.pieces().end());
        }
    }

    float Cost(const Layout& layout, float limit, Random& random) const {
        // The dearer measures are of no interest until the rules are kept.
        const int faults = Faults(layout);
        // The added 2 lifts even a single fault to a cost of 12, a clear step above a sound layout
        // that misses a few wishes.
        if (faults > 0) return kFaultCost * static_cast<float>(faults + 2) + PatternMisses(layout);
        const float cost = PatternMisses(layout) + Ugliness(layout);
        // The luck estimate comes last and is skipped once the cost is past the limit; the result
        // then lacks its luck part.
        return cost > limit ? cost : cost + LuckMiss(layout, random);
    }

    // Leaves out the looks, which Cost counts, and estimates the luck afresh, so the sum can
    // differ from what the search saw.
    bool Accepts(const Layout& layout, float tolerance, Random& random) const {
        return Faults(layout) == 0 && PatternMisses(layout) + LuckMiss(layout, random) <= tolerance;
    }

private:
    // Adds up units of shortfall or excess: two towers short and one intersection missing make 3.
    // Too many towers count as much as too few.
    int Faults(const Layout& layout) const {
        const Params& params = brief_.params;
        return std::abs(layout.pieceCount() - params.minTotalTowers)
               + std::max(0, layout.OpenCount() - maxBareTiles_)
               + std::max(0, params.minInsersections - layout.Intersections())
               + std::max(0, brief_.minChain - layout.LongestChain()) + layout.HiddenCount();
    }

    float PatternMisses(const Layout& layout) const {
        const Params& params = brief_.params;
        const int towers = layout.pieceCount();
        int loneCubes = 0;
        int repeats = 0;
        for (const Piece& piece : layout.pieces()) {
            loneCubes += piece.height == 1;
            repeats += std::find(seen_.begin(), seen_.end(), piece) != seen_.end();
        }
        // In a chain pattern the longest chain should take in about three quarters of the towers:
        // 9 - 9 / 4 = 7.
        const int wishedChain =
            params.directionsType == Params::DirectionsType::Chain ? towers - towers / 4 : 0;
        // Some of each is free: 7 towers may include 2 lone cubes, and 9 towers may repeat 3
        // pieces of the siblings.
        return static_cast<float>(HeightMisfits(params, layout)
                                  + std::max(0, loneCubes - 1 - towers / kTowersPerLoneCube)
                                  + std::max(0, repeats - towers / kTowersPerRepeat)
                                  + std::max(0, wishedChain - layout.LongestChain()));
    }

    float LuckMiss(const Layout& layout, Random& random) const {
        return brief_.luck ? LuckDistance(EstimateLuck(layout, kGamesOfAnEstimate, random), *brief_.luck) : 0;
    }

    // A board should be easy to read at the start, and full at the end.
    float Ugliness(const Layout& layout) const {
        // Divides by the number of pieces, so it needs at least one; Cost gets here only when that
        // number equals `minTotalTowers`.
        int hiddenTops = 0;
        for (const Piece& piece : layout.pieces())
            hiddenTops += layout.HiddenHalves(piece.stand, piece.height);
        int hiddenTiles = 0;
        for (const int tile : tiles_) hiddenTiles += layout.IsStand(tile) ? 0 : layout.HiddenHalves(tile, 0);

        // Two hidden halves among 6 towers add 1.5 * 2 / 6 = 0.5; three bare tiles of 30 add 4 * 3
        // / 30 = 0.4.
        return kHiddenTopsCost * static_cast<float>(hiddenTops) / static_cast<float>(layout.pieceCount())
               + (kHiddenTilesCost * static_cast<float>(hiddenTiles)
                  + kBareTilesCost * static_cast<float>(layout.OpenCount()))
                     / static_cast<float>(tiles_.size());
    }

    const BoardBrief& brief_;
    std::vector<int> tiles_;
    std::vector<Piece> seen_;
    int maxBareTiles_;
};

void ColorTowers(Board& board, Params::ColorsType type, Random& random) {
    auto colors = kPlainColors;
    if (type == Params::ColorsType::UniqueRandom) Shuffle(colors, random);
    for (const TowerPtr& tower : board.towers) {
        const int place = type == Params::ColorsType::HeightBased ? tower->height : tower->index;
        // The remainder wraps round after eight colours, so index 8 gets the colour of index 0
        // even with UniqueRandom.
        tower->colorId =
            type == Params::ColorsType::Random ? Pick(colors, random) : colors[place % colors.size()];
    }
}

// A crystal under a standing tower would not be seen, so they keep off the stand cells.
void ScatterCrystals(Board& board, int count, Random& random) {
    board.crystals = board.AllRestTowersPoints();
    for (const Vec2i stand : board.AllStandTowersPoints()) std::erase(board.crystals, stand);
    Shuffle(board.crystals, random);
    // Gives fewer crystals than asked for if too few cells are left.
    board.crystals.resize(std::min<std::size_t>(count, board.crystals.size()));
}

}  // namespace

std::optional<GeneratedBoard> GenerateBoard(const BoardBrief& brief, std::span<const Board> siblings,
                                            float tolerance) {
    const Params& params = brief.params;
    Random random(params.seed);
    const Grid grid = PrepareGrid(params, random);
    const std::bitset<4> directions = DrawDirections(params.directionsType, random);
    const Judge judge(brief, grid, siblings);

    const SearchGoal goal{
        .appeal =
            [&](const Piece& piece) {
                // A direction that was not drawn has no appeal at any height.
                return directions[piece.direction] ? HeightAppeal(params, piece.height) : 0;
            },
        .cost = [&](const Layout& layout, float limit) { return judge.Cost(layout, limit, random); },
        .maxPieces = params.minTotalTowers,
        .rounds = params.searchIterations,
        .goodEnough = kGoodEnough,
    };
    const SearchResult found = SearchLayout(Layout(grid), goal, random);
    if (!judge.Accepts(found.layout, tolerance, random)) return std::nullopt;

    Board board = found.layout.ToBoard(random);
    ColorTowers(board, params.colorsType, random);
    ScatterCrystals(board, params.numCrystals, random);
    return GeneratedBoard{std::move(board), found.cost};
}

}  // namespace lumbrel::Forge
