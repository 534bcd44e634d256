// The level collection, the moves from position to position, and the board that a position loads.

#include <gmock/gmock.h>

#include "core/global_config.h"
#include "core/shared_data.h"
#include "engine/math/random.h"
#include "engine/os/storage/files.h"
#include "engine/scene/scene.h"
#include "puzzle/levels/current_logic_board.h"
#include "puzzle/levels/levels_collection_so.h"
#include "puzzle/levels/levels_progress_controller.h"
#include "support/log_capture.h"

namespace lumbrel {
namespace {

using enum GameMode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A row of five tiles with a crystal on the last. Solved, a tower of 1 lies on the fourth, and a tower of 2
// on the second and on the third, where the other stood. The visual set tells the records apart.
Bytes BoardRecord(std::uint8_t visualSet) {
    return {2, visualSet, 5, 1, 0x1F, 2, 2, 0, 1, 1, 1, 0, 0, 2, 2, 1, 1, 4, 0};
}

Bytes Block(std::initializer_list<std::uint8_t> subLevelCounts) {
    Bytes block = {static_cast<std::uint8_t>(subLevelCounts.size()), 0};
    std::uint8_t records = 0;
    for (const std::uint8_t count : subLevelCounts) {
        block.push_back(count);
        for (int i = 0; i < count; ++i, ++records)
            block.insert(block.end(), {static_cast<std::uint8_t>(BoardRecord(0).size()), 0});
    }
    for (std::uint8_t i = 1; i <= records; ++i) std::ranges::copy(BoardRecord(i), std::back_inserter(block));
    return block;
}

class Sequencing : public testing::Test {
protected:
    Sequencing() { levels.Load(); }

    LevelsCollectionSO levels{{{Normal, Block({2, 1, 3, 1}), {2, 4}, "normal.levels"},
                               {Hard, Block({1, 1}), {}, "hard.levels"},
                               {Raise, Block({1}), {}, "raise.levels"},
                               {Tutorial, Block({4}), {1}, "tutorial.levels"},
                               {Moves, {}, {}, "moves.levels"}}};
    LevelsProgressController progress;
    const ModeProgress& current = SharedData::currentLevel;
    LogCapture log;
};

TEST_F(Sequencing, TheCollectionFindsEveryRecordAndRefusesWhatItLacks) {
    EXPECT_THAT(levels.GetSubLevelBytes({Normal, 3, 1}).ReadBytes(BoardRecord(0).size()),
                testing::ElementsAreArray(BoardRecord(5)));
    for (const ModeProgress missing : {ModeProgress{Normal, 0, 0},
                                       {Normal, 5, 0},
                                       {Normal, 2, 1},
                                       {Normal, 2, -1},
                                       {Moves, 1, 0},
                                       {Daily, 1, 0}}) {
        EXPECT_THROW(levels.GetSubLevelBytes(missing), std::out_of_range);
    }

    EXPECT_EQ(levels.GetTotalSubLevels(Normal, 5), 1);
    EXPECT_THAT(log.lines, Contains("No level found in collection: 5"));
    EXPECT_EQ(levels.TryGetNextBonusLevel(Normal, 2), 2);
    EXPECT_EQ(levels.TryGetNextBonusLevel(Normal, 3), 4);
    EXPECT_FALSE(levels.TryGetNextBonusLevel(Normal, 5));
    EXPECT_FALSE(levels.TryGetNextBonusLevel(Tutorial, 1));

    EXPECT_EQ(levels.GetTotalLevels(Normal), 4);
    GlobalConfig::TotalAvailableLevels[Normal] = 3;
    EXPECT_EQ(levels.GetTotalLevels(Normal), 3);
    EXPECT_EQ(levels.GetTotalLevels(Moves), 0);
}

TEST_F(Sequencing, ADamagedBlockIsRefusedByTheNameOfItsFile) {
    const auto load = [](Bytes block) {
        LevelsCollectionSO({{Hard, std::move(block), {}, "hard.levels"}}).Load();
    };
    const Bytes sound = Block({2, 1});
    for (auto end = sound.begin() + 1; end != sound.end(); ++end) {
        EXPECT_THAT(
            [&] {
                load({sound.begin(), end});
            },
            testing::ThrowsMessage<FileError>(HasSubstr("hard.levels: ")));
    }
    EXPECT_THROW(load(Block({1, 0})), FileError);

    Random random(7);
    for (int i = 0; i < 100; ++i) {
        Bytes noise(64);
        for (std::uint8_t& byte : noise) byte = random.Index(256);
        EXPECT_THROW(load(noise), FileError);
    }
    EXPECT_EQ(LevelsCollectionSO::instance, &levels);
}

TEST_F(Sequencing, AMoveKeepsTheNeighbouringPositionsUpToDate) {
    progress.SetLevel(Normal, 0, 0, true);
    EXPECT_EQ(current, (ModeProgress{Normal, 1, 0}));
    progress.NextLevel();
    EXPECT_TRUE(SharedData::isBonusLevel());
    EXPECT_EQ(SharedData::nextTotalSubLevelsInLevel, 3);

    progress.NextLevel();
    progress.NextSubLevel();
    SharedData::subLevelRestPercent = 1;
    progress.NextSubLevel();
    EXPECT_TRUE(progress.isLastSubLevel());
    EXPECT_EQ(SharedData::subLevelRestPercent, 0);
    EXPECT_EQ(SharedData::nextLevel, (ModeProgress{Normal, 4, 0}));
    EXPECT_EQ(SharedData::nextBonusLevel, (ModeProgress{Normal, 4, 0}));

    progress.RestartLevel();
    progress.NextSubLevel();
    EXPECT_EQ(current, (ModeProgress{Normal, 3, 0}));
    EXPECT_EQ(SharedData::previousSubLevel, (ModeProgress{Normal, 3, -1}));

    progress.SetGameMode(Hard);
    EXPECT_FALSE(SharedData::nextBonusLevel);
    progress.SetGameMode(Normal);
    progress.SetGameMode(Daily);
    EXPECT_EQ(current, (ModeProgress{Normal, 3, 0}));
    EXPECT_EQ(SharedData::progress[Normal], (ModeProgress{Normal, 3, 2}));
    EXPECT_THAT(log.errors, ElementsAre("Mode is empty: Daily"));

    progress.NextTestSubLevel(ModeProgress{Normal, 3, 9});
    EXPECT_EQ(current.subLevelIndex, 3);
}

TEST_F(Sequencing, AFinishedModeStaysOnItsLastLevelWithAllOfThemComplete) {
    progress.SetLevel(Hard, 2, 0, true);
    progress.NextLevel();
    EXPECT_EQ(current, (ModeProgress{Hard, 2, 0}));
    EXPECT_TRUE(progress.isLastLevel());
    EXPECT_FALSE(SharedData::nextLevel);
    EXPECT_EQ(SharedData::progress.totalLevelsComplete(), 2);

    GlobalConfig::DebugLevelsLoop = true;
    progress.NextLevel();
    EXPECT_EQ(current.levelNum, 1);
}

TEST_F(Sequencing, AScenarioGoesRoundFromItsFirstEntry) {
    const CustomScenario scenario{{{Normal, 1, 0}, {Normal, 3, 1}, {Hard, 2, 0}}};
    for (const int entry : {0, 1, 2, 0}) {
        EXPECT_EQ(&progress.SetNextScenarioLevel(scenario.levels), &scenario.levels[entry]);
        EXPECT_EQ(current, scenario.levels[entry].ToProgress());
        EXPECT_EQ(SharedData::nextScenarioSubLevel, scenario.levels[(entry + 1) % 3].ToProgress());
    }
}

TEST_F(Sequencing, ABoardIsLoadedForItsModeAndThePlayersProgress) {
    Scene scene;
    CurrentLogicBoard& logic = scene.AddRoot("Board").Add<CurrentLogicBoard>();
    const auto load = [&](GameMode mode, int level) -> const Board& {
        progress.SetLevel(mode, level, 0, true);
        logic.LoadBoard(current);
        return logic.board();
    };

    EXPECT_THAT(load(Normal, 1).crystals, ElementsAre(Vec2i(4, 0)));
    EXPECT_TRUE(logic.board().IsAllTowersStand());
    EXPECT_THAT(load(Normal, 2).crystals, ElementsAre(Vec2i(3, 0), Vec2i(1, 0))) << "a bonus level";
    EXPECT_THAT(load(Normal, 1).crystals, IsEmpty()) << "a replay";
    EXPECT_THAT(load(Raise, 1).crystals, IsEmpty());
    EXPECT_TRUE(logic.board().IsAllTowersRest());
}

}  // namespace
}  // namespace lumbrel
