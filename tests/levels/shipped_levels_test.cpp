// Every board that ships, read as the game reads it and held to the rules of its kind.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "level_forge/collection.h"
#include "level_forge/layout.h"
#include "level_forge/luck.h"
#include "level_forge/picture.h"
#include "level_forge/shapes.h"
#include "puzzle/levels/levels_collection_so.h"
#include "puzzle/logic/board_serialization.h"
#include "puzzle/logic/cell_bounds.h"

namespace lumbrel {
namespace {

using enum GameMode;
using Forge::IsSolvedInListOrder;

// Both ends of the level range are included. The tower limits hold for each ordinary board, but
// the luck limits only for the median, so single boards may fall outside them. Luck runs from 0 to
// 1, and lower is harder.
struct BandRule {
    GameMode mode;
    int firstLevel, lastLevel;
    int minTowers, maxTowers;
    double minLuck = 0, maxLuck = 1;  // of the median board
};

// The bands of a mode follow one another without a gap up to its last level. The row for Normal 11
// to 50 asks for 4 to 7 towers and a median luck of at most 0.3. The Raise rows give no luck,
// since it is not measured there.
constexpr BandRule kBands[] = {
    {Normal, 1, 10, 2, 5, 0.3, 1},
    {Normal, 11, 50, 4, 7, 0, 0.3},
    {Normal, 51, 200, 5, 9, 0, 0.12},
    {Normal, 201, 600, 6, 11, 0, 0.05},
    {Normal, 601, 1500, 8, 14, 0, 0.02},
    {Hard, 1, 10, 5, 8, 0, 0.08},
    {Hard, 11, 50, 6, 10, 0, 0.03},
    {Hard, 51, 200, 8, 13, 0, 0.01},
    {Hard, 201, 600, 10, 16, 0, 0.004},
    {Hard, 601, 1500, 12, 18, 0, 0.001},
    {Moves, 1, 10, 3, 6, 0.2, 1},
    {Moves, 11, 50, 4, 8, 0, 0.3},
    {Moves, 51, 200, 6, 11, 0, 0.1},
    {Moves, 201, 500, 8, 14, 0, 0.04},
    {Raise, 1, 10, 3, 6},
    {Raise, 11, 50, 5, 10},
    {Raise, 51, 200, 8, 14},
    {Raise, 201, 600, 10, 18},
    {Raise, 601, 2500, 12, 22},
};

// Three towers of a solved board, each lying over the stand cell of the one before.
bool HasChainOfThree(const Board& board) {
    return std::any_of(board.towers.begin(), board.towers.end(), [&](const TowerPtr& first) {
        // On a solved board a tower found at a stand cell is another one lying across it. If the
        // cell is bare the result is null, and the chain ends there.
        const Tower* second = board.GetTowerAtPoint(first->standPosition);
        return second && board.GetTowerAtPoint(second->standPosition);
    });
}

// The colours of a solved board's cubes, from the corner of their own bounds.
std::map<std::pair<int, int>, TowerColorId> Pixels(const Board& board) {
    // Counting from the corner of the bounds makes the result independent of the place on the
    // grid: with the corner at (3, 5), the cell (4, 7) becomes (1, 2). BonusLevelsArePictures
    // relies on this to count a picture once wherever it lies.
    const std::vector<Vec2i> cells = board.AllRestTowersPoints();
    CellBounds box;
    for (const Vec2i cell : cells) box.Include(cell);
    std::map<std::pair<int, int>, TowerColorId> pixels;
    for (const Vec2i cell : cells)
        pixels[{cell.x - box.min.x, cell.y - box.min.y}] = board.GetTowerAtPoint(cell)->colorId;
    return pixels;
}

// The fixture is built anew for each test, so the shipped collection is loaded before any static
// helper reads it through the shared instance.
class ShippedLevels : public testing::Test {
protected:
    ShippedLevels() { LevelsCollectionSO::LoadShipped(); }

    static const LevelsCollectionSO& levels() { return *LevelsCollectionSO::instance; }
    static bool IsBonus(GameMode mode, int level) {
        // The search for the next bonus level includes the level it starts from. In Normal, asking
        // from 20 gives 20 itself, while asking from 21 gives 30, so 21 is no bonus level.
        return levels().TryGetNextBonusLevel(mode, level) == level;
    }

    static std::vector<Board> Read(GameMode mode, int level) {
        std::vector<Board> boards(levels().GetTotalSubLevels(mode, level));
        for (int i = 0; i < std::ssize(boards); ++i) {
            BinaryReader reader = levels().GetSubLevelBytes({mode, level, i});
            BoardSerialization::Deserialize(reader, boards[i]);
            // Bytes left over would mean that the record and the reader disagree about the format,
            // even if the board looks right.
            EXPECT_EQ(reader.remaining(), 0u);
        }
        return boards;
    }

    // The luck of every ordinary board of the band, hardest first. Within a level, the sub-levels grow
    // harder.
    static std::vector<double> OrdinaryLucks(const BandRule& band) {
        std::vector<double> lucks;
        for (int level = band.firstLevel; level <= band.lastLevel; ++level) {
            if (IsBonus(band.mode, level)) continue;
            // Marks where this level's boards begin, so that the order is checked within the level
            // and not against the level before.
            const auto first = std::ssize(lucks);
            for (const Board& board : Read(band.mode, level)) lucks.push_back(Forge::MeasureLuck(board));
            // Falling luck is rising difficulty. Equal neighbours pass, as std::greater finds
            // nothing out of order in them.
            EXPECT_TRUE(std::is_sorted(lucks.begin() + first, lucks.end(), std::greater())) << level;
        }
        // Must come after the checks above, which need the boards in playing order. Ascending luck
        // puts the hardest first and the median in the middle.
        std::sort(lucks.begin(), lucks.end());
        return lucks;
    }

    static void CheckOrdinaryBoard(const Board& board, const BandRule& band) {
        const auto towers = std::ssize(board.towers);
        // The order of the towers in the record is itself a solution, so laying them one after
        // another must work.
        EXPECT_TRUE(IsSolvedInListOrder(board));
        EXPECT_TRUE(Forge::IsWhole(board.grid));
        EXPECT_LE(std::max(board.grid.width(), board.grid.height()), 9);
        EXPECT_GE(towers, band.minTowers);
        EXPECT_LE(towers, band.maxTowers);
        for (const TowerPtr& tower : board.towers) EXPECT_LE(tower->height, 6);
        // Once solved, the towers cover at least four fifths of the normal tiles, reckoned in
        // whole numbers: 30 tiles need 24 cells, as 24 * 5 = 30 * 4. Boards of fewer than four
        // towers are excused.
        EXPECT_TRUE(towers < 4
                    || std::ssize(board.AllRestTowersPoints()) * 5 >= board.grid.NormalTilesCount() * 4);
        EXPECT_LE(board.crystals.size(), band.mode == Raise ? 0u : 3u);
        // Each crystal lies on a cell that the solution covers, or solving the board would leave
        // it bare.
        for (const Vec2i crystal : board.crystals) EXPECT_TRUE(board.GetTowerAtPoint(crystal));
        // Raise boards need the chain only from level 11 on. The first band is let off.
        EXPECT_TRUE(band.mode != Raise || band.firstLevel < 11 || HasChainOfThree(board));
    }
};

TEST_F(ShippedLevels, OrdinaryBoardsKeepTheRules) {
    int outsideRaise = 0;
    int withCrystals = 0;
    for (const BandRule& band : kBands) {
        for (int level = band.firstLevel; level <= band.lastLevel; ++level) {
            if (IsBonus(band.mode, level)) continue;
            SCOPED_TRACE(fmt::format("{} {}", Name(band.mode), level));
            const std::vector<Board> boards = Read(band.mode, level);
            // Levels 2 and 3 of Normal need a second board. The tutorial test for the swipe solves
            // the first board of level 2 and expects the hand on the one after it.
            EXPECT_GE(boards.size(), band.mode == Normal && (level == 2 || level == 3) ? 2u : 1u);
            EXPECT_LE(boards.size(), band.mode == Raise ? 1u : 5u);
            for (const Board& board : boards) {
                CheckOrdinaryBoard(board, band);
                // The boards of one level share the size of the first.
                EXPECT_EQ(board.grid.size(), boards[0].grid.size());
                outsideRaise += band.mode != Raise;
                withCrystals += !board.crystals.empty();
            }
            // Stops at the end of the first level that breaks a rule, where going on could bury it
            // under failures from thousands of others.
            ASSERT_FALSE(HasFailure());
        }
    }
    // Between 45 and 55 in a hundred boards outside Raise carry crystals. Raise boards are left
    // out of the count because they may have none.
    EXPECT_NEAR(static_cast<double>(withCrystals) / outsideRaise, 0.5, 0.05);
}

TEST_F(ShippedLevels, NoBoardComesTwice) {
    // One set for all modes, so a board may not come back in another mode either.
    std::set<std::vector<std::uint8_t>> seen;
    const std::pair<GameMode, int> modes[] = {{Tutorial, 1}, {TutorialRaise, 1}, {Normal, 1500},
                                              {Hard, 1500},  {Raise, 2500},      {Moves, 500}};
    for (const auto& [mode, count] : modes) {
        // The counts are fixed here as well, so a mode that loses or gains levels fails before its
        // boards are compared.
        ASSERT_EQ(levels().GetTotalLevels(mode), count);
        for (int level = 1; level <= count; ++level) {
            for (const Board& board : Read(mode, level)) {
                // The hash is the same for a board turned or mirrored, so such a copy counts as a
                // repeat too.
                ASSERT_TRUE(seen.insert(*Forge::HashOf(board).hash).second) << Name(mode) << ' ' << level;
            }
        }
    }
}

TEST_F(ShippedLevels, DifficultyRisesWithinLevelsAndAlongTheCurve) {
    for (const BandRule& band : kBands) {
        if (band.mode == Raise) continue;
        SCOPED_TRACE(fmt::format("{} from {}", Name(band.mode), band.firstLevel));
        const std::vector<double> lucks = OrdinaryLucks(band);
        // For an even number of boards this is the upper of the middle two: of ten, the sixth from
        // the hardest.
        EXPECT_THAT(lucks[lucks.size() / 2],
                    testing::AllOf(testing::Ge(band.minLuck), testing::Le(band.maxLuck)));
    }
}

// A picture is no harder than the hardest ordinary board of its band, nor than that of the ten levels on
// either side, which at a band's end reach into the next one. After the first levels it is not won by every
// order of moves, and from the first view every tower shows at least half its top, where a finger can take
// it. The picture's luck is the forge's own figure, and a level's hardest board is its last, so the search
// for a board as hard stops at the first one found: in a band, from its end, where the hardest are.
TEST_F(ShippedLevels, PicturesAreNoHarderThanTheirNeighbours) {
    constexpr int kNeighbours = 10;
    constexpr int kLastLevelOfAnyOrder = 10;
    // Pictures that no cut makes as easy, and how many times as hard as their hardest neighbour they may be
    // (the shipped one is 1.21). The forge names them.
    const std::map<std::pair<GameMode, int>, double> harderThanNeighbours = {{{Normal, 740}, 1.22}};
    for (const GameMode mode : {Normal, Hard}) {
        std::map<int, double> hardestOf;  // the ordinary levels measured so far
        // Measures a level on first demand and remembers the result, since neighbouring pictures
        // and the search through the band ask for the same levels again. It takes the last board
        // because OrdinaryLucks holds each level to growing harder.
        const auto hardest = [&](int level) {
            const auto [entry, isNew] = hardestOf.try_emplace(level);
            if (isNew) entry->second = Forge::MeasureLuck(Read(mode, level).back());
            return entry->second;
        };
        for (int level = 1; level <= levels().GetTotalLevels(mode); ++level) {
            if (!IsBonus(mode, level)) continue;
            SCOPED_TRACE(fmt::format("{} picture {}", Name(mode), level));
            const Board picture = std::move(Read(mode, level)[0]);
            const double luck = Forge::ReckonLuck(picture);
            // A luck of 1 means that every order of moves wins. Only the pictures up to level 10
            // may be that easy.
            EXPECT_TRUE(level <= kLastLevelOfAnyOrder || luck < 1) << luck;
            EXPECT_EQ(Forge::Layout(picture).HiddenCount(), 0);

            const auto exception = harderThanNeighbours.find({mode, level});
            // A higher luck is easier, so the factor gives a listed picture some leeway: a luck of
            // 0.01 with the factor 1.22 is treated as 0.0122. Pictures not listed are held to
            // their own luck.
            const double allowed = luck * (exception == harderThanNeighbours.end() ? 1 : exception->second);
            // 1 is the highest luck there is, so the first level measured can only lower it or
            // leave it.
            double hardestNear = 1;
            // Goes outwards from the picture and stops as soon as one neighbour is at least as
            // hard, which spares the measuring of the rest.
            for (int distance = 1; distance <= kNeighbours && hardestNear > allowed; ++distance) {
                for (const int near : {level - distance, level + distance}) {
                    // Numbers beyond the mode's ends and other pictures do not count. For level 5,
                    // a distance of 5 gives 0 and 10: the first does not exist and the second is a
                    // picture.
                    if (near >= 1 && near <= levels().GetTotalLevels(mode) && !IsBonus(mode, near))
                        hardestNear = std::min(hardestNear, hardest(near));
                }
            }
            EXPECT_GE(allowed, hardestNear) << "its own luck " << luck;

            const BandRule* const band =
                std::find_if(std::begin(kBands), std::end(kBands), [&](const BandRule& rule) {
                    return rule.mode == mode && rule.firstLevel <= level && level <= rule.lastLevel;
                });
            // Has to come before the band is used below, as the end of the table must not be read.
            ASSERT_NE(band, std::end(kBands)) << "no band holds it";
            double hardestInBand = 1;
            // Walks the band backwards, because its last levels are the likeliest to be hard
            // enough to end the search early.
            for (int near = band->lastLevel; near >= band->firstLevel && hardestInBand > allowed; --near) {
                if (!IsBonus(mode, near)) hardestInBand = std::min(hardestInBand, hardest(near));
            }
            EXPECT_GE(allowed, hardestInBand)
                << "its own luck " << luck << " in the band from " << band->firstLevel;
        }
    }
}

TEST_F(ShippedLevels, BonusLevelsArePictures) {
    std::set<std::map<std::pair<int, int>, TowerColorId>> pictures;
    for (const GameMode mode : {Normal, Hard, Raise, Moves}) {
        for (int level = 1; level <= levels().GetTotalLevels(mode); ++level) {
            // Pictures are due in Normal and Hard at levels 5 and 15 and at every tenth. The check
            // works both ways: a picture at any other level, or in Raise or Moves, fails as well.
            const bool due =
                (mode == Normal || mode == Hard) && (level % 10 == 0 || level == 5 || level == 15);
            ASSERT_EQ(IsBonus(mode, level), due) << Name(mode) << ' ' << level;
            if (!due) continue;

            SCOPED_TRACE(fmt::format("{} {}", Name(mode), level));
            const std::vector<Board> boards = Read(mode, level);
            ASSERT_EQ(boards.size(), 1u);
            const Board& board = boards[0];
            EXPECT_TRUE(IsSolvedInListOrder(board));
            EXPECT_LE(std::max(board.grid.width(), board.grid.height()), 14);
            // Relies on the order of the enumeration: D0 and whatever comes after it are accepted.
            EXPECT_GE(board.visualSetId, VisualSetId::D0);
            const auto loneCubes = std::count_if(board.towers.begin(), board.towers.end(),
                                                 [](const TowerPtr& tower) { return tower->height == 1; });
            // Strictly fewer than half the towers may be single cubes: three of seven pass, three
            // of six do not.
            EXPECT_LT(2 * loneCubes, std::ssize(board.towers));
            pictures.insert(Pixels(board));
        }
    }
    // The same picture may return at another level as long as it is cut into different towers, so
    // this asks for variety and not for a new picture each time.
    EXPECT_GE(pictures.size(), 60u);
}

TEST_F(ShippedLevels, AchievementLevelsShowWhatTheirNamesSay) {
    const std::tuple<GameMode, int, const char*> finds[] = {
        {Normal, 5, "key"},     {Normal, 15, "question"}, {Normal, 30, "ship"},   {Normal, 70, "note"},
        {Normal, 130, "llama"}, {Normal, 180, "heart"},   {Normal, 220, "camel"}, {Normal, 260, "flamingo"},
        {Normal, 340, "lock"},  {Normal, 430, "crab"},    {Hard, 10, "duck"},     {Hard, 30, "teacup"},
        {Hard, 70, "violin"},   {Hard, 140, "trophy"},    {Hard, 260, "candy"},   {Hard, 380, "car"},
    };
    for (const auto& [mode, level, name] : finds) {
        const Forge::Picture picture(fmt::format(LUMBREL_CONTENT "/pictures/{}.txt", name));
        // The level must show the picture upright, since a turned board does not count as showing
        // it.
        EXPECT_TRUE(picture.IsShownBy(Read(mode, level)[0])) << name;
    }
}

TEST_F(ShippedLevels, TutorialsSuitTheirScripts) {
    std::vector<Board> lessons = Read(Tutorial, 1);
    ASSERT_EQ(lessons.size(), 4u);
    // The boards are checked as solved first and stood up afterwards, because the checks below
    // play them from the beginning.
    for (Board& board : lessons) {
        EXPECT_TRUE(IsSolvedInListOrder(board));
        EXPECT_EQ(board.visualSetId, VisualSetId::A0);
        board.StandUpAll();
    }
    EXPECT_EQ(lessons[0].towers.size(), 1u);
    EXPECT_EQ(lessons[1].towers.size(), 2u);

    Tower& last = *lessons[2].towers.back();
    // With all towers standing, the last one cannot be laid in any direction, so the player has to
    // begin with another.
    for (const Vec2i direction : Direction::All) EXPECT_FALSE(lessons[2].TryPutTower(last, direction));

    Board& mistake = lessons[3];
    ASSERT_EQ(mistake.towers.size(), 2u);
    ASSERT_EQ(mistake.towers[0]->colorId, TowerColorId::Red0);
    // This move must succeed and stay on the board: the loop below shows that it leaves the second
    // tower nowhere to go, so the red one has to be raised again.
    EXPECT_TRUE(mistake.TryPutTower(*mistake.towers[0], Direction::Left));
    for (const Vec2i direction : Direction::All)
        EXPECT_FALSE(mistake.TryPutTower(*mistake.towers[1], direction));

    const std::vector<Board> raise = Read(TutorialRaise, 1);
    ASSERT_EQ(raise.size(), 1u);
    EXPECT_TRUE(IsSolvedInListOrder(raise[0]));
    EXPECT_EQ(raise[0].visualSetId, VisualSetId::A2);
    const Tower& red = *raise[0].towers[0];
    EXPECT_EQ(red.colorId, TowerColorId::Red0);
    // On the solved board the blue tower lies across the cell where the red one stood. The matcher
    // also fails if nothing lies there.
    EXPECT_THAT(raise[0].GetTowerAtPoint(red.standPosition),
                testing::Pointee(testing::Field(&Tower::colorId, TowerColorId::Blue7)));
}

}  // namespace
}  // namespace lumbrel
