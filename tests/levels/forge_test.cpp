// The level forge: its measures, its sources, and that it gives the same levels on any number of threads.
#include "level_forge/forge.h"

#include <gmock/gmock.h>

#include "engine/os/storage/files.h"
#include "level_forge/luck.h"
#include "level_forge/picture.h"
#include "level_forge/shapes.h"
#include "puzzle/logic/board_serialization.h"
#include "puzzle/logic/board_transform.h"
#include "support/temp_folder.h"

namespace lumbrel::Forge {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Luck by its definition, over every game that the rules allow.
double ExactLuck(Board& board) {
    // The chance of winning when each move is picked at random among those allowed. With one first
    // move that wins and one that leads to a dead end, it is (1 + 0) / 2 = 0.5.
    if (board.IsAllTowersRest()) return 1;
    double sum = 0;
    int moves = 0;
    for (const TowerPtr& tower : board.towers) {
        if (tower->state == TowerState::Rest) continue;
        for (const Vec2i direction : Direction::All) {
            // A successful try lays the tower, so the call below sees the board after the move. A
            // refused direction is no move and does not count in the average.
            if (!board.TryPutTower(*tower, direction)) continue;
            sum += ExactLuck(board);
            ++moves;
            // Takes the move back, so the next direction starts from the same board and the caller
            // gets its board back as it was.
            tower->state = TowerState::Stand;
        }
    }
    // No move left while a tower still stands is a lost game, worth 0, and this also avoids a
    // division by zero.
    return moves > 0 ? sum / moves : 0;
}

// With the first tower at {0, 0}, the second one lies to the left over the first one's stand cell.
// The first must therefore be laid before it, which is the order of the list.
Board TwoTowers(Vec2i firstStand) {
    Board board;
    board.grid.SetSize(3, 4);
    for (int i = 0; i < 12; ++i) board.grid[{i % 3, i / 3}] = Grid::CellType::NormalTile;
    board.AddTower({firstStand, 2, Direction::Up, TowerColorId::Red0});
    board.AddTower({{1, 0}, 1, Direction::Left, TowerColorId::Red0});
    return board;
}

// Compares boards as bytes, in the order of the collection, so a level that lands in another place
// is noticed as well as one that differs.
std::vector<Bytes> Records(const Collection& collection) {
    std::vector<Bytes> records;
    for (const auto& [mode, levels] : collection) {
        for (const auto& [number, level] : levels) {
            for (const Board& board : level) records.push_back(BoardSerialization::Serialize(board));
        }
    }
    return records;
}

TEST(Forge, MakesTheSameLevelsOnAnyNumberOfThreadsAndMeasuresTheirLuckTruly) {
    const Collection alone = ForgeCollection(LUMBREL_CONTENT, {.threads = 1, .lastLevel = 1});
    EXPECT_EQ(Records(ForgeCollection(LUMBREL_CONTENT, {.threads = 3, .lastLevel = 1})), Records(alone));

    for (const GameMode mode : {GameMode::Tutorial, GameMode::Hard, GameMode::Moves}) {
        for (const Board& board : alone.at(mode).at(1)) {
            Board played = board.Clone();
            // Forged boards come solved, with their towers at rest, for which ExactLuck would give
            // 1 at once.
            played.StandUpAll();
            const double exact = ExactLuck(played);
            EXPECT_NEAR(MeasureLuck(board), exact, 1e-9);
            EXPECT_EQ(ReckonLuck(board), MeasureLuck(board));
            Random random(1);
            // The seed makes the samples the same on each run. The margin is relative: an exact
            // luck of 0.5 allows 0.44 to 0.56.
            EXPECT_NEAR(EstimateLuck(Layout(board), 400, random), exact, 0.12 * exact);
        }
    }
}

TEST(Forge, KnowsABoardAgainWhenItIsTurnedOrMirrored) {
    Board turned = TwoTowers({0, 0});
    BoardTransform::Rotate90Clockwise(turned);
    EXPECT_TRUE(HashOf(TwoTowers({0, 0})) == HashOf(turned));
    // This second tower still lies to the left, where a true mirror image would have it lie to the
    // right. The hash can thus agree only if it leaves out the way a tower lies.
    EXPECT_TRUE(HashOf(TwoTowers({2, 0})) == HashOf(turned));
    EXPECT_FALSE(HashOf(TwoTowers({0, 1})) == HashOf(turned));
}

TEST(Forge, SplitsAPictureUpright) {
    const TempFolder folder;
    Files::Write(folder.path() / "flag.txt", "set D1\nr Red0\nn Orange5\n\nnrr\nn..\nn..\n");
    Random random(1);
    const Picture picture(folder.path() / "flag.txt");
    std::optional<Board> board = picture.Split(true, random);

    ASSERT_TRUE(board);
    EXPECT_TRUE(picture.IsShownBy(*board));
    ASSERT_EQ(board->towers.size(), 2u);
    // The split may list the two towers in either order, so the pole is known by its height of 3.
    const Tower& pole = *board->towers[board->towers[0]->height == 3 ? 0 : 1];
    const Vec2i middle = pole.standPosition + pole.inititalRestDirection * 2;
    // From the pole's middle, two to the right and one up is the far end of the flag's top row. In
    // a picture laid upside down that cell would be bare.
    EXPECT_EQ(board->GetCellHeight(middle + Vec2i(2, 1)), 1);

    BoardTransform::Rotate90Clockwise(*board);
    EXPECT_FALSE(picture.IsShownBy(*board));
}

TEST(Forge, NamesWhatIsWrongWithASource) {
    const TempFolder folder;
    const std::pair<const char*, const char*> pictures[] = {
        {"set D1\nr Rouge\n\nrr\n", "\"Rouge\""},
        {"set D1\nr Red0\n\nrx\n", "'x' is not in the legend"},
        {"set D1\nr Red0\n\nrr\nr\n", "not as long as the first"},
        {"set D1\nr Red0\n\nrrrrrrrrrrrrrrr\n", "larger than 14 x 14"},
        {"r Red0\n\nrr\n", "no visual set"},
    };
    for (const auto& [text, complaint] : pictures) {
        Files::Write(folder.path() / "bad.txt", text);
        EXPECT_THAT([&] { Picture(folder.path() / "bad.txt"); },
                    ThrowsMessage<FileError>(HasSubstr(complaint)));
    }

    Board misordered = TwoTowers({0, 0});
    // Now the tower that lies over {0, 0} comes first in the list, while the other still stands
    // there.
    std::swap(misordered.towers[0], misordered.towers[1]);
    Files::Write(folder.path() / "normal/7-1.board", BoardSerialization::Serialize(misordered));
    EXPECT_THAT([&] { ReadHandMade(folder.path()); },
                ThrowsMessage<FileError>(HasSubstr("does not solve it")));
}

}  // namespace
}  // namespace lumbrel::Forge
