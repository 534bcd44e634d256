// The rules of the board, the hint's solver and the board record.
#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "puzzle/logic/board_serialization.h"
#include "puzzle/logic/board_transform.h"
#include "puzzle/logic/solver.h"
#include "puzzle/logic/sub_level_so.h"
#include "support/log_capture.h"

namespace lumbrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Record = std::vector<std::uint8_t>;
using enum TowerState;

constexpr TowerColorId kRed = TowerColorId::Red0;

Board FullBoard(int width, int height) {
    Board board;
    board.grid.SetSize(width, height);
    for (int i = 0; i < width * height; ++i) board.grid[{i % width, i / width}] = Grid::CellType::NormalTile;
    return board;
}

// Copies the towers themselves, not the pointers, so a snapshot stays as it was when the board
// moves on and two of them compare by value.
std::vector<Tower> Position(const Board& board) {
    std::vector<Tower> towers;
    for (const TowerPtr& tower : board.towers) towers.push_back(*tower);
    return towers;
}

// As "+2 -0": stand tower 2 up, lay tower 0.
std::string Moves(const Solver::Solution& solution) {
    std::string text;
    for (const auto& step : solution.steps) {
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", step.state == Stand ? '+' : '-',
                            step.tower->index);
    }
    return text;
}

// Plays one move by the rules and tells whether it was legal. Asking for the state the tower
// already has counts as illegal, so a needless step in a solution fails too. The direction matters
// only when laying.
bool TryMove(Board& board, Tower& tower, TowerState state, Vec2i direction) {
    if (tower.state == state) return false;
    if (state == Rest) return board.TryPutTower(tower, direction);
    // A tower may not rise while another lies over its stand cell.
    if (!board.CheckIsEmptyTile(tower.standPosition)) return false;
    tower.state = Stand;
    return true;
}

// A solved board that its list order solves, with towers lying over one another's stand cells.
Board RandomLevel(Random& random) {
    Board board = FullBoard(6, 6);
    for (int attempt = 0; attempt < 80; ++attempt) {
        // Each attempt works on a clone, so a tower that does not fit leaves the last good board
        // as it was.
        Board next = board.Clone();
        const Vec2i stand{random.Index(6), random.Index(6)};
        next.StandUpAll();
        if (!next.CheckIsEmptyTile(stand)) continue;
        // The new tower goes to the front and is laid first. The later ones may then lie over its
        // stand cell, which is what makes the level need an order.
        next.towers.insert(
            next.towers.begin(),
            std::make_shared<Tower>(stand, random.Between(1, 4), Direction::All[random.Index(4)], kRed));
        next = next.Clone();
        // Laying a tower that already rests succeeds without moving it, so all must stand before
        // the pass below can prove anything.
        next.StandUpAll();
        const auto lay = [&](const TowerPtr& tower) {
            return next.TryPutTower(*tower, tower->inititalRestDirection);
        };
        // The pass stops at the first tower that cannot be laid, and the attempt is dropped.
        // Otherwise the board kept has its towers at rest in their initial directions.
        if (std::all_of(next.towers.begin(), next.towers.end(), lay)) board = std::move(next);
    }
    return board;
}

TEST(Board, ALyingTowerLeavesItsStandCellAndCoversTheCellsAfterIt) {
    Board board = FullBoard(7, 5);
    board.grid[{0, 3}] = Grid::CellType::Hole;
    const Tower& lying = board.AddTower({{2, 3}, 3, Direction::Right, kRed});
    board.AddTower({{6, 3}, 4, Direction::Left, kRed}).state = Stand;

    std::vector<int> heights;
    for (int x = -1; x <= 7; ++x) heights.push_back(board.GetCellHeight({x, 3}));
    // From left to right: off the board, the hole, a bare tile, the lying tower's stand cell, the
    // three cells it covers, the standing tower with its full height of 4, and off the board
    // again.
    EXPECT_THAT(heights, ElementsAre(-1, -1, 0, 0, 1, 1, 1, 4, -1));
    EXPECT_EQ(board.GetTowerAtPoint({5, 3}), &lying);
    EXPECT_EQ(board.GetTowerAtPoint({4, 2}), nullptr);
    // With the flag set, the stand cell counts as taken although its height is 0, while a cell
    // that is merely covered counts as free.
    EXPECT_FALSE(board.CheckIsEmptyTile({2, 3}, true));
    EXPECT_TRUE(board.CheckIsEmptyTile({5, 3}, true));
    EXPECT_THROW(board.grid.Get(7, 0), std::out_of_range);
}

TEST(Board, ATowerIsLaidOnlyOverFreeTiles) {
    Board board = FullBoard(5, 4);
    board.grid[{0, 2}] = Grid::CellType::Hole;
    Tower& tower = board.AddTower({{2, 2}, 2, Direction::Up, kRed});
    Tower& standing = board.AddTower({{4, 2}, 1, Direction::Up, kRed});
    board.StandUpAll();
    board.AddTower({{1, 0}, 1, Direction::Right, kRed});

    // Each way is blocked by something else: Up leaves the board at (2, 4), Left meets the hole at
    // (0, 2), Right the tower standing on (4, 2), and Down the lying tower's cell (2, 0).
    for (const Vec2i direction : Direction::All) EXPECT_FALSE(board.TryPutTower(tower, direction));
    EXPECT_EQ(tower.state, Stand);
    EXPECT_EQ(tower.currentRestDirection, Direction::Up);

    ASSERT_TRUE(board.TryPutTower(standing, Direction::Down));
    // The other tower now lies on (4, 1), so its stand cell (4, 2) may be covered. The second call
    // finds the tower at rest, reports success and keeps Right.
    EXPECT_TRUE(board.TryPutTower(tower, Direction::Right));
    EXPECT_TRUE(board.TryPutTower(tower, Direction::Left));
    EXPECT_EQ(tower.currentRestDirection, Direction::Right);
    EXPECT_TRUE(board.IsAllTowersRest());
    // These points follow the initial directions, not the current ones: the first tower lies to
    // the right but is listed upwards, even at (2, 4), which is off this board.
    EXPECT_THAT(board.AllRestTowersPoints(), ElementsAre(Vec2i(2, 3), Vec2i(2, 4), Vec2i(4, 3), Vec2i(2, 0)));
}

TEST(Board, TurnsClockwise) {
    Board board = FullBoard(3, 2);
    board.grid[{0, 0}] = Grid::CellType::Hole;
    const Tower& tower = board.AddTower({{2, 1}, 2, Direction::Left, kRed});
    board.crystals = {{1, 0}};
    const Record before = BoardSerialization::Serialize(board);

    BoardTransform::Rotate90Clockwise(board);
    // A cell (x, y) of the 3 by 2 board moves to (y, 2 - x), so the hole goes from (0, 0) to (0,
    // 2) and the tower from (2, 1) to (1, 0).
    EXPECT_THAT(board.grid.normalTiles(),
                ElementsAre(Vec2i(0, 0), Vec2i(0, 1), Vec2i(1, 0), Vec2i(1, 1), Vec2i(1, 2)));
    EXPECT_EQ(tower, Tower({1, 0}, 2, Direction::Up, kRed));
    EXPECT_THAT(board.crystals, ElementsAre(Vec2i(0, 1)));

    // With the turn above this makes four, which must restore the board to the last byte.
    for (int turn = 0; turn < 3; ++turn) BoardTransform::Rotate90Clockwise(board);
    EXPECT_EQ(BoardSerialization::Serialize(board), before);
}

TEST(Solver, StandsUpOnlyWhatItMust) {
    Board board = FullBoard(4, 4);
    Tower& first = board.AddTower({{0, 1}, 2, Direction::Up, kRed});
    board.AddTower({{1, 0}, 2, Direction::Up, kRed});
    board.AddTower({{3, 0}, 2, Direction::Up, kRed});
    EXPECT_EQ(Moves(*Solver::GetSolution(board)), "");
    EXPECT_EQ(Moves(Solver::GetRaiseUpSolution(board)), "+2 +1 +0");

    // Laying follows the list from the front, raising from its end. Tower 2 already rests as it
    // should and gets no step.
    board.towers[0]->state = board.towers[1]->state = Stand;
    EXPECT_EQ(Moves(*Solver::GetSolution(board)), "-0 -1");

    // Tower 0 now covers (1, 1), which tower 1 needs to lie upwards. It has to rise and be laid
    // its own way first.
    ASSERT_TRUE(board.TryPutTower(first, Direction::Right));
    EXPECT_EQ(Moves(*Solver::GetSolution(board)), "+0 -0 -1");
    EXPECT_EQ(Moves(Solver::GetRaiseUpSolution(board)), "+2 +0");
}

// Each tower lies over the other's stand cell, so neither can rise. GetSolution returns nothing
// and logs an error, while GetRaiseUpSolution still lists its steps, though they could not be
// played.
TEST(Solver, ReportsAPositionThatPlayCannotReach) {
    Board board = FullBoard(3, 1);
    board.AddTower({{0, 0}, 1, Direction::Right, kRed});
    board.AddTower({{1, 0}, 1, Direction::Left, kRed});
    const LogCapture log;

    EXPECT_FALSE(Solver::GetSolution(board));
    EXPECT_THAT(log.errors, ElementsAre("Can't unsolve the board"));
    EXPECT_EQ(Moves(Solver::GetRaiseUpSolution(board)), "+1 +0");
}

TEST(Solver, WinsByLegalStepsFromWhereverRandomPlayLeads) {
    Random random(7);
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        // Every third round starts from the solved board and asks for the way up; the others start
        // with the towers standing and ask for the way down.
        const bool raise = round % 3 == 0;
        Board board = RandomLevel(random);
        if (!raise) board.StandUpAll();
        // Refused moves are simply skipped, so whatever position results was reached by legal
        // play.
        for (int tries = random.Index(200); tries > 0; --tries) {
            Tower& tower = *board.towers[random.Index(static_cast<int>(board.towers.size()))];
            TryMove(board, tower, random.Chance(0.3f) ? Stand : Rest, Direction::All[random.Index(4)]);
        }

        // The solver may try moves on the board while it searches but must put everything back,
        // because its steps are played from this position.
        const std::vector<Tower> before = Position(board);
        const auto solution = raise ? Solver::GetRaiseUpSolution(board) : Solver::GetSolution(board);
        ASSERT_TRUE(solution);
        ASSERT_EQ(Position(board), before);
        for (const auto& step : solution->steps)
            ASSERT_TRUE(TryMove(board, *step.tower, step.state, step.direction));
        EXPECT_TRUE(raise ? board.IsAllTowersStand() : board.IsAllTowersRest());
    }
}

// A ring of eight tiles with two towers and a crystal.
const Record kRing{2, 21, 3, 3, 0xEF, 0x01, 2, 0, 0, 2, 1, 1, 2, 2, 1, 66, 3, 1, 1, 2};

// Damages a copy of the ring at one place, counted from 0, which must lie within the record.
Record RingWith(std::size_t at, std::uint8_t value) {
    Record record = kRing;
    record[at] = value;
    return record;
}

TEST(BoardRecord, HasItsExactBytes) {
    Board board = FullBoard(3, 3);
    board.grid[{1, 1}] = Grid::CellType::Hole;
    board.visualSetId = VisualSetId::B1;
    board.AddTower({{0, 0}, 2, Direction::Right, kRed});
    board.AddTower({{2, 2}, 1, Direction::Left, TowerColorId::Blue7});
    board.crystals = {{1, 2}};
    EXPECT_EQ(BoardSerialization::Serialize(board), kRing);

    // The larger grid and the extra tower must vanish: reading replaces the old content and does
    // not add to it.
    Board read = FullBoard(9, 9);
    read.AddTower({{5, 5}, 1, Direction::Up, kRed});
    BoardSerialization::Deserialize(kRing, read);
    EXPECT_EQ(read.grid, board.grid);
    EXPECT_EQ(Position(read), Position(board));
    EXPECT_EQ(read.crystals, board.crystals);
    EXPECT_EQ(read.visualSetId, VisualSetId::B1);

    // A direction value of 7 is not refused but read as Up.
    EXPECT_EQ(BoardSerialization::Parse(RingWith(11, 7)).towers[0]->inititalRestDirection, Direction::Up);
}

TEST(BoardRecord, VersionOneHasNoCrystals) {
    Record old = RingWith(0, 1);
    old.resize(17);
    // An old record is written back in the current version, which adds a single zero where the old
    // one ended.
    Record rewritten = RingWith(17, 0);
    rewritten.resize(18);
    EXPECT_EQ(BoardSerialization::Serialize(BoardSerialization::Parse(old)), rewritten);
}

TEST(BoardRecord, BadRecordsLeaveTheBoardUntouched) {
    std::vector<std::pair<Record, std::string>> cases{
        {RingWith(7, 3), "Tower 0 is off the grid"},
        {RingWith(9, 3), "Tower 0 is off the grid"},
        {RingWith(14, 0), "Tower 1 has a height of 0"},
        {RingWith(19, 3), "crystal at (1, 3) is off the grid"},
    };
    // Adds every shortened record from one byte up to all but the last. The empty one is left out
    // because Deserialize logs it and does not throw.
    for (auto end = kRing.begin() + 1; end != kRing.end(); ++end)
        cases.emplace_back(Record(kRing.begin(), end), "too early");

    Board board = BoardSerialization::Parse(kRing);
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { BoardSerialization::Deserialize(bad.first, board); },
                    ThrowsMessage<RecordError>(HasSubstr(bad.second)));
        // The same board serves all cases, so a failed read that changed anything would show here.
        EXPECT_EQ(BoardSerialization::Serialize(board), kRing);
    }
}

TEST(BoardRecord, EmptyAndUnknownRecordsAreLogged) {
    Board board = BoardSerialization::Parse(kRing);
    const LogCapture log;

    // An empty record leaves the board alone, while an unknown version clears its towers. Both are
    // logged without an exception, whereas Parse throws for them and for a spare byte at the end.
    BoardSerialization::Deserialize(Record{}, board);
    EXPECT_EQ(board.towers.size(), 2u);
    BoardSerialization::Deserialize(RingWith(0, 3), board);
    EXPECT_TRUE(board.towers.empty());
    EXPECT_THAT(log.lines, ElementsAre("Empty serialazed board", "Unknown data version: 3"));

    Record longer = kRing;
    longer.push_back(0);
    for (const Record& bad : {Record{}, RingWith(0, 3), longer})
        EXPECT_THROW(BoardSerialization::Parse(bad), RecordError);
}

TEST(BoardRecord, DamagedRecordsAreRefusedOrSafeToSolve) {
    Random random(3);
    const Record sound = BoardSerialization::Serialize(RandomLevel(random));
    int accepted = 0;
    for (int round = 0; round < 500; ++round) {
        Record record = sound;
        for (int hits = random.Between(1, 3); hits > 0; --hits) {
            // Odd rounds write values from 0 to 5, even rounds the full range of a byte.
            record[random.Index(static_cast<int>(record.size()))] =
                static_cast<std::uint8_t>(random.Index(round % 2 ? 6 : 256));
        }
        // Only a RecordError counts as a refusal; any other exception fails the test. The
        // solutions are ignored, since a damaged board may have none.
        try {
            Board board = BoardSerialization::Parse(record);
            Solver::GetRaiseUpSolution(board);
            board.StandUpAll();
            Solver::GetSolution(board);
            ++accepted;
        } catch (const RecordError&) {
        }
    }
    // Without this the test would also pass if every record were refused.
    EXPECT_GT(accepted, 0);
}

TEST(BoardRecord, RefusesABoardThatDoesNotFit) {
    const LogCapture log;
    // A width of 256 is one more than a byte can hold, and so is the number of towers below.
    // AddTower itself accepts them all on the same cell.
    EXPECT_THROW(BoardSerialization::Serialize(FullBoard(256, 1)), RecordError);
    EXPECT_THAT(log.errors, ElementsAre("Grid size is too big"));

    Board crowded = FullBoard(2, 1);
    for (int i = 0; i < 256; ++i) crowded.AddTower({{0, 0}, 1, Direction::Right, kRed});
    EXPECT_THROW(BoardSerialization::Serialize(crowded), RecordError);

    Board stray = FullBoard(2, 1);
    stray.crystals = {{-1, 0}};
    EXPECT_THROW(BoardSerialization::Serialize(stray), RecordError);
}

TEST(BoardHash, AMissingHashEqualsNothing) {
    const LogCapture log;
    EXPECT_TRUE(BoardHash{kRing} == BoardHash{kRing});
    // Two missing hashes do not match each other either, and the comparison logs a single line.
    EXPECT_FALSE(BoardHash{} == BoardHash{});
    EXPECT_THAT(log.lines, ElementsAre("No hash"));
}

}  // namespace
}  // namespace lumbrel
