/*
 * Plays the game through its levels, modes, popups and saves, then checks the shared progress, the
 * saved record and what the interface shows. A case usually brings the game to a position with
 * Play or Start, acts through the player, the driver or the flow itself, and runs frames with
 * Settle, Wait or Step before it reads the outcome. Read sooner, that outcome could still be
 * waiting on an animation. Cases that need a state kept over a restart, or several starts in one
 * test, put their play into InAnEarlierRun. The debug settings are static and are set before Play.
 */
#include <gmock/gmock.h>

#include "core/game_state_serialization.h"
#include "core/global_config.h"
#include "core/shared_data.h"
#include "engine/os/screen.h"
#include "engine/os/storage/files.h"
#include "engine/os/storage/json.h"
#include "engine/render/quality.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "flow/gameplay/change_mode_board_animation.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "game/game_fixture.h"
#include "puzzle/logic/board_serialization.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/crystals/crystal_animation.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/visuals/skin_controller.h"
#include "support/log_capture.h"
#include "ui/popups/popup_type.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

using enum GameMode;
using State = GameplayStateFlow::State;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The helpers act on the board in play, so a case has to call Play or Start before it uses them.
class FlowTest : public GameTest {
protected:
    // Two towers of two cubes, well apart, each with a free row to its left.
    void LoadTwoRows() {
        Board board;
        board.grid.SetSize(3, 4);
        // Each tower stands at x = 2 and falls left onto x = 1 and x = 0 of its own row. The rows
        // between have no tiles, so neither tower can hinder the other and they can be laid in any
        // order.
        for (const int y : {0, 3}) {
            for (int x = 0; x < 3; ++x) board.grid[{x, y}] = Grid::CellType::NormalTile;
            board.AddTower({{2, y}, 2, Direction::Left, TowerColorId::Red0});
        }
        // The board is loaded under the position already in play, so winning it moves the progress
        // on from there.
        const ModeProgress position = SharedData::currentLevel;
        flow().TestSubLevel({.data = BoardSerialization::Serialize(board)}, position);
        player().Settle();
    }

    void SolveAndSettle() {
        player().Solve();
        player().Settle();
    }

    // Stops with the last board of the level loaded and unsolved. With three boards it solves
    // those at index 0 and 1. A level of one board is left as it is.
    void SolveUpToTheLastBoard() {
        while (SharedData::currentLevel.subLevelIndex + 1 < SharedData::totalSubLevelsInLevel)
            SolveAndSettle();
    }

    // Reads what is in storage, not the income in memory, so the two can be compared at any frame.
    static int SavedCrystals() { return SavedRecord()["crystalsIncome"].As<int>(); }
};

TEST(MovesBudget, ShrinksWithTheLevelButAlwaysAllowsAMoveATower) {
    // The pairs lie on either side of a step: five towers have one spare move on level 29 and none
    // on 30, thirteen have one on 199 and none on 200. Level 400 shows that the budget does not
    // fall below the number of towers.
    const struct {
        int towers, level, moves;
    } cases[] = {{4, 10, 4},   {5, 29, 6},    {5, 30, 5},    {12, 99, 13}, {10, 150, 10},
                 {13, 50, 15}, {13, 199, 14}, {13, 200, 13}, {4, 400, 4}};
    for (const auto& [towers, level, moves] : cases) {
        EXPECT_EQ(GameplayStateFlow::GetMovesForLevel(towers, level), moves)
            << towers << " towers on level " << level;
    }
}

TEST_F(FlowTest, ANewPlayerGetsThroughEveryModeAndFindsItAllKept) {
    InAnEarlierRun([&] {
        Start();
        ASSERT_EQ(SharedData::currentLevel, (ModeProgress{Tutorial, 1, 0}));
        FinishLevel();
        ASSERT_EQ(SharedData::currentLevel, (ModeProgress{Normal, 1, 0}));
        EXPECT_EQ(SharedData::totalSkips(), 5);

        // A tower laid against its resting direction finds no board there and must come back to
        // standing.
        player().Lay(0, -tower(0).inititalRestDirection);  // off the board
        player().Settle();
        EXPECT_EQ(tower(0).state, TowerState::Stand);
        player().Lay(0, tower(0).inititalRestDirection);
        // Tapped without settling first, so that the undo comes right after the lay.
        player().Tap("UndoButton");
        EXPECT_EQ(tower(0).state, TowerState::Stand);
        FinishLevel();

        // The hint passes the board at the cost of one skip, which is why four of the five are
        // left after the restart.
        player().Tap("HintButton");
        EXPECT_EQ(SharedData::currentLevel, (ModeProgress{Normal, 2, 1}));
        while (SharedData::currentLevel.levelNum < 5) FinishLevel();
        ASSERT_TRUE(SharedData::isBonusLevel());
        FinishLevel();
        player().Wait(5);  // the crystals fly home

        // Each banner leads to a mode not yet played, and one level is finished in it. Moves comes
        // last, so it is the mode that the next start finds current.
        for (const char* banner : {"Banner.Hard", "Banner.Raise", "Banner.Moves"}) {
            player().Back();
            player().Tap("[Button_MainMenu]");
            player().Tap(banner);
            FinishLevel();
        }
    });

    Start();
    EXPECT_EQ(ui().state(), UIController::State::MainMenu);
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{Moves, 2, 0}));
    EXPECT_EQ(SharedData::progress[Normal].levelNum, 6);
    // Five levels of Normal and one in each of the three other modes. The tutorial is not counted.
    EXPECT_EQ(SharedData::progress.totalLevelsComplete(), 8);
    EXPECT_EQ(SharedData::totalSkips(), 4);
    EXPECT_GT(SharedData::crystalsTotal(), 10);
}

TEST_F(FlowTest, ATowerThatWinsUnderTheFailPopupCountsWhenPlayGoesOn) {
    Play({.position = {Moves, 3, 0}});
    LoadTwoRows();
    int completions = 0;
    const Connection counter = flow().onSubLevelComplete.Connect([&] { ++completions; });
    // Called with no popup open, to show that neither a fail nor extra moves reloads the board by
    // itself. The two towers must still be there for the falls below.
    flow().ApplyFail();
    flow().AddExtraMoves();
    ASSERT_EQ(BoardView::instance->towers.size(), 2u) << "neither may restart the level outside the popup";

    // With one move left, both falls are started straight on the views and in the same frame. The
    // moves run out while a tower is still falling, so the popup opens over a board that is won
    // once that tower is down.
    SharedData::movesLeft = 1;
    for (const int index : {0, 1}) {
        BoardView::instance->towers[index]->restAnimation.currentFallingDirection = Direction::Left;
        BoardView::instance->towers[index]->restAnimation.RestDown(index == 0 ? 400 : 40);
    }
    player().Settle();
    EXPECT_EQ(flow().state(), State::FailPopup);
    EXPECT_TRUE(BoardView::instance->IsWon());

    player().Tap("[Free]");
    // The win is counted when play goes on, and just once, though the board was won before the
    // tap.
    EXPECT_EQ(completions, 1);
    EXPECT_GT(SharedData::currentLevel, (ModeProgress{Moves, 3, 0}));
}

// Whatever the counter will show once the sparks have landed is in the record that the board's own save
// writes, and so in what a kill leaves at that frame or any later one. The sparks land after that save: on an
// ordinary board just after the last move, and on a picture once it has fallen. No board follows a mode's
// last level to save them again. Going to the background while they fly saves them too, and the cloud copy
// merged in on the way back does not count them twice.
TEST_F(FlowTest, CrystalsAreSavedOnceTheirParticlesHaveLanded) {
    // Where wholeLevel is true, the board watched is the last of its level and the save comes with
    // the level's end. Where it is false, it is the first board, and the save comes as the next
    // one is loaded.
    const struct {
        ModeProgress position;
        bool wholeLevel;
    } cases[] = {{{Normal, 10, 0}, true},
                 {{Normal, 3, 0}, false},
                 {{Normal, 1500, 0}, true},
                 {{Hard, 1500, 0}, true},
                 {{Moves, 500, 0}, true}};
    for (const auto& [position, wholeLevel] : cases) {
        const auto play = [&] {
            // Drops what the case before has saved, so that its crystals are not added to those of
            // this one.
            StartAfresh();
            Play({.position = position});
            if (wholeLevel) SolveUpToTheLastBoard();

            bool isLevelSaved = false;
            // Connected only after the earlier boards are solved, and before the last one is, so
            // that the event cannot be missed.
            const Connection levelEnd = flow().onLevelComplete.Connect([&] { isLevelSaved = true; });
            const ModeProgress board = SharedData::currentLevel;
            player().Solve();
            // The level's save comes in the frame of its end, and a board's as the next one is loaded.
            player().WaitUntil("the board is saved",
                               [&] { return isLevelSaved || SharedData::currentLevel != board; });
            // Read before another frame runs. A later reading could be of a newer save and would
            // hide a board's save that came too early.
            const int atTheSave = SavedCrystals();
            driver().Background();
            driver().Step();
            const int paused = SavedCrystals();
            driver().Foreground();

            player().WaitUntil("the crystals have landed", [] {
                return !Scene::Find("CrystalParticles")->Get<CrystalAnimation>()->isPlaying();
            });
            player().Wait(0.1f);
            // Without crystals the comparisons below would hold as zero against zero and show
            // nothing.
            ASSERT_GT(SharedData::crystalsIncome, 0) << "the level has crystals";
            const std::string where = testing::PrintToString(position);
            EXPECT_EQ(atTheSave, SharedData::crystalsIncome) << where;
            EXPECT_EQ(paused, SharedData::crystalsIncome) << where;
            EXPECT_EQ(SavedCrystals(), SharedData::crystalsIncome) << where;
        };
        // A throw is recorded as a failure of this case and the loop goes on to the next one.
        EXPECT_NO_THROW(InAnEarlierRun(play));
    }
}

// A new start plays the board in play again, crystals and all, so a save made on it leaves out the crystals
// won there: those that swarm on a picture and those credited on an ordinary board alike.
TEST_F(FlowTest, ASaveOnABoardInPlayLeavesOutWhatANewStartGivesAgain) {
    for (const ModeProgress position : {ModeProgress{Normal, 10, 0}, {Normal, 3, 0}}) {
        const auto play = [&] {
            StartAfresh();
            Play({.position = position});
            while (SharedData::crystalsTouch == 0) LayFirstTower();
            // Gives the crystals touched by then time to be credited in memory. The loop above has
            // made sure that there are some, so the zero expected in the save is not there for
            // want of crystals.
            player().Wait(3);
            // Had the board been finished, its crystals would rightly be in the save.
            ASSERT_EQ(SharedData::currentLevel, position) << "the board is still in play";
            driver().Background();
            driver().Step();
            EXPECT_EQ(SavedCrystals(), 0) << testing::PrintToString(position);
        };
        EXPECT_NO_THROW(InAnEarlierRun(play));
    }
}

// A save that the player asks for in the frame in which the flow saves a board's end comes before the flow's
// own. Each save must write the state as it is then. The finger lifts in that frame: one run finds it by the
// flow's save, and a second one, repeating the first exactly, lifts the finger in it.
TEST_F(FlowTest, ASaveInTheFrameOfABoardsEndLeavesTheStateAfterItSaved) {
    // A finger of its own, as it stays down while the player solves the board.
    constexpr int kSecondFinger = 1;
    // Carries the number of frames from the first run to the second. It is read back before the
    // second run begins.
    const std::filesystem::path frameFile = Files::dataFolder() / "frames_to_the_save";
    enum class Release { Tilt, Padlock };
    const struct {
        Release release;
        ModeProgress position;
        bool lastBoard;
    } cases[] = {
        {Release::Tilt, {Normal, 43, 0}, false},
        {Release::Padlock, {Normal, 43, 0}, false},
        {Release::Tilt, {Normal, 1500, 0}, true},  // no board follows the mode's last
    };
    for (const auto& [release, position, lastBoard] : cases) {
        int framesToTheSave = 0;
        // The untimed run has to come first, as it finds the frame that the timed one aims at.
        // Both must do the same up to the solving, or the count no longer fits.
        for (const bool isTimed : {false, true}) {
            const auto play = [&] {
                StartAfresh();
                Play({.position = position});
                if (lastBoard) SolveUpToTheLastBoard();
                const Vec2 window = Screen::size();
                // Down past the bottom of the window, as a finger may go on a phone's edge.
                const Vec2 from = Vec2(0.3f, 0.985f) * window, to = Vec2(0.3f, 1.7f) * window;
                Vec2 finger = from;
                driver().Down(kSecondFinger, finger);
                // Fifteen even moves, from a fifteenth of the way to the whole of it. The finger
                // is not lifted at the end, so the view stays tilted under it.
                for (int frame = 1; frame <= 15; ++frame) {
                    driver().Step();
                    driver().Move(kSecondFinger, finger = Lerp(from, to, frame / 15.0f));
                }
                player().Wait(0.5f);
                // If the drag had not moved the view, lifting the finger would have nothing to
                // save.
                ASSERT_NE(SharedData::cameraViewType, CameraViewType::DefaultView);
                // The tilt is ended first and the finger then goes down on the button. It stays
                // there through the solving, so lifting it later completes the tap.
                if (release == Release::Padlock) {
                    driver().Up(kSecondFinger, finger);
                    player().Settle();
                    driver().Down(kSecondFinger, finger = FindButton("LockViewButton"));
                    driver().Step();
                }

                player().Solve();
                const std::string before = SavedPreferences()["Main"].text();
                const auto isSaved = [&] { return SavedPreferences()["Main"].text() != before; };
                if (!isTimed) {
                    // Counts the steps up to and including the one that saves. If that is the
                    // 40th, the count is 40.
                    for (; !isSaved(); ++framesToTheSave) driver().Step();
                    Files::Write(frameFile, std::to_string(framesToTheSave));
                    return;
                }
                // Stops one step short of the save, after 39 for a count of 40. The finger then
                // lifts, and the next step handles both the release and the end of the board.
                driver().Step(framesToTheSave - 1);
                ASSERT_FALSE(isSaved());
                driver().Up(kSecondFinger, finger);
                driver().Step();
                // Compared with the state after that frame: a save that kept an earlier state, or
                // was skipped because one had already been made, would differ.
                EXPECT_EQ(SavedPreferences()["Main"].text(), GameStateSerialization::ToString())
                    << testing::PrintToString(position) << (release == Release::Tilt ? " tilt" : " padlock");
            };
            if (isTimed) framesToTheSave = std::stoi(Files::ReadText(frameFile));
            EXPECT_NO_THROW(InAnEarlierRun(play));
        }
    }
}

TEST_F(FlowTest, LeavingDuringTheFinaleStillCreditsTheLevel) {
    Play({.position = {Normal, 5, 0}});
    player().Solve();
    player().Wait(0.3f);
    // Makes sure that the wait has ended within the finale, since the case shows nothing once the
    // level has been credited.
    ASSERT_TRUE(flow().isCompletionPending());
    // A restart, a hint or an undo must be refused while the completion is pending. As each one
    // gives false, the next is still tried.
    EXPECT_FALSE(flow().TryRestartLevel() || flow().TryApplyHint() || flow().TryUndo());
    driver().Back();
    player().Wait(0.1f);
    ASSERT_FALSE(driver().hasQuit());

    // Changes the mode through the board animation itself, without going by the menu, while the
    // end of the level is still to come.
    Scene::Find("Gameplay")
        ->Get<ChangeModeBoardAnimation>()
        ->ChangeGameMode(Hard, BoardPosition::ShowingType::LeftToRight);
    player().Settle();
    // Level 5 counts as done although its finale was cut short.
    EXPECT_EQ(SharedData::progress[Normal].levelNum, 6);
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{Hard, 1, 0}));
    FinishLevel();
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{Hard, 2, 0}));
}

TEST_F(FlowTest, TheEndOfAFinaleDoesNotReachIntoTheNextMode) {
    Play({.position = {Normal, 5, 0}});
    player().Solve();
    player().WaitUntil("the next level is loaded", [] { return SharedData::currentLevel.levelNum == 6; });
    // The next level is already loaded, but the finale may still have steps to run, such as
    // bringing the levels bar back. The tutorial begins before they are over.
    player().Wait(0.3f);
    flow().StartTutorial(Tutorial);
    player().Settle();
    EXPECT_EQ(Scene::Find("LevelsBar")->Get<CanvasGroup>()->alpha, 0) << "a tutorial has no levels bar";
}

TEST_F(FlowTest, TheBackKeyQuitsFromTheLoadingScreen) {
    // A driver of its own, stepped by hand, so that the key comes while the loading screen is
    // still up.
    Driver loading(options);
    loading.Step(8);
    loading.Back();
    loading.Step();
    EXPECT_TRUE(loading.hasQuit());
    EXPECT_THAT(loading.TakeErrors(), testing::IsEmpty());
}

// The figure is whole before the screen fades, and settling waits until the screen has gone.
TEST_F(FlowTest, TheLoadingScreenFadesOnlyAtAHundredPercentAndIsBusyUntilItHasGone) {
    Driver loading(options);
    std::string figureAtTheFade;
    int frames = 0, idleFrames = 0;
    // The screen is looked up anew for each frame, as it is removed at the end and a kept pointer
    // would then dangle. Its absence ends the loop, and the limit of a minute's frames fails the
    // test if it never goes.
    for (SceneObject* screen; (screen = Scene::Find("LoadingCanvas")) != nullptr; loading.Step()) {
        ASSERT_LT(++frames, 60 * Driver::kFrameRate) << "the loading screen stays";
        if (!Probe::IsBusy()) ++idleFrames;
        // Taken once, in the first frame in which the screen is no longer opaque. If it never
        // faded, the text stays empty and the check below fails.
        if (figureAtTheFade.empty() && screen->Get<CanvasGroup>()->alpha < 1)
            figureAtTheFade = screen->Find("Percents")->Get<Text>()->text();
    }
    EXPECT_EQ(figureAtTheFade, "100%");
    EXPECT_EQ(idleFrames, 0);
    EXPECT_THAT(loading.TakeErrors(), testing::IsEmpty());
}

TEST_F(FlowTest, TheLastLevelEndsTheMode) {
    Play({.position = {Raise, 2500, 0}});
    std::vector<std::string> events;
    const Connection complete = flow().onLevelComplete.Connect([&] { events.push_back("complete"); });
    const Connection last = flow().onLastLevelComplete.Connect([&] { events.push_back("last"); });
    const Connection begin = flow().onLevelBegin.Connect([&] { events.push_back("begin"); });
    SolveAndSettle();
    // No "begin" may follow, as there is no level after this one to load.
    EXPECT_THAT(events, ElementsAre("complete", "last"));
    EXPECT_EQ(popupName(), "LastLevel");
    // The progress goes one past the last level, which marks the mode as finished.
    EXPECT_EQ(SharedData::progress[Raise].levelNum, 2501);

    player().Tap("[Button_Continue]");
    player().Tap("Banner.Normal");
    FinishLevel();
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{Normal, 2, 0}));
}

TEST_F(FlowTest, AnEmptyModeLeavesTheBoardInPlay) {
    Play({.position = {Hard, 3, 0}});
    // Gives the board a state that a reload would lose, so the check at the end can tell that it
    // was left alone.
    LayFirstTower();

    flow().ChangeGameMode(Daily, true);
    EXPECT_THAT(driver().TakeErrors(), ElementsAre("Mode is empty: Daily"));
    EXPECT_EQ(flow().state(), State::Playing);
    EXPECT_EQ(tower(0).state, TowerState::Rest);
}

TEST_F(FlowTest, AScenarioCyclesThroughItsEntries) {
    Play();
    flow().ApplyScenario({{Normal, 7, 0, SkinId::Wood}, {Hard, 4, 0}, {Normal, 1, 0, SkinId::Plaid}});
    player().Settle();
    EXPECT_EQ(SkinController::instance->currentSkin().id, SkinId::Wood);

    // Each solved board leads to the next entry and not to the next level. After the third, the
    // first comes round again.
    for (const ModeProgress next : {ModeProgress{Hard, 4, 0}, {Normal, 1, 0}, {Normal, 7, 0}}) {
        SolveAndSettle();
        EXPECT_EQ(SharedData::currentLevel, next);
    }
}

TEST_F(FlowTest, ATransitionUndoneBeforeItsTurnNeverPlays) {
    Play();
    player().Tap("SkinsButton");
    // These calls follow one another with no frame between, so the second showing is taken back
    // before its transition has had its turn.
    ui().HideSkinsShop();
    ui().ShowSkinsShop(true);
    ui().HideSkinsShop();
    player().Settle();
    EXPECT_TRUE(ui().atPlainGameplay());
    EXPECT_THAT(buttonNames(), Contains("GameMenuButton"));
}

TEST_F(FlowTest, ThreeSlowWindowsInARowLowerTheQualityAndSaySoWhileThereIsALowerOne) {
    Play();
    const LogCapture log;
    const auto playWindows = [&](std::initializer_list<float> frameRates) {
        for (const float rate : frameRates) Player(driver(), rate).Wait(8.05f);
        return Quality::level();
    };
    // Two slow windows, then a fast one that starts the count again, then one slow: no three in a
    // row, so the quality stays.
    EXPECT_EQ(playWindows({40, 40, 60, 40}), Quality::kBest);
    // The slow window left over from the call before counts too, which makes three.
    EXPECT_EQ(playWindows({40, 40}), Quality::kBest - 1);
    // The first three of the nine reach the lowest level. The other six have nothing left to lower
    // and must not be logged, so the message comes twice in all.
    EXPECT_EQ(playWindows({40, 40, 40, 40, 40, 40, 40, 40, 40}), Quality::kLowest);
    EXPECT_EQ(std::ranges::count(log.lines, "Decreasing Quality Settings"), 2);
}

TEST_F(FlowTest, TheDebugSettingsAddADialAndHideTheHint) {
    GlobalConfig::DebugHotKeys = GlobalConfig::DebugNoHintButton = true;
    Play({.position = {Normal, 11, 0}});
    EXPECT_THAT(buttonNames(), testing::Not(Contains("HintButton")));

    // The world's y axis points the other way from the pointer's, hence the flip.
    const Vec2 bar = FlipY(Scene::Find("LevelsBar")->asRect()->worldRect().center());
    // A drag of 205 to the left turns the dial on by twenty levels, from 11 to 31.
    player().Drag(bar, bar - Vec2(205, 0));
    player().Settle();
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{Normal, 31, 0}));
}

TEST_F(FlowTest, TheDebugSettingsShowTheFrameRateInPlainPlayAndAHandOverTheSecondTower) {
    const char* const aids[] = {"DebugFPS", "ScreenshotHand"};
    // Runs before the setting is switched on, so that it sees both aids hidden in a game with the
    // defaults.
    InAnEarlierRun([&] {
        Play();
        for (const char* const aid : aids) EXPECT_FALSE(Scene::Find(aid)->active()) << aid;
    });

    GlobalConfig::DebugHotKeys = true;
    Play({.position = {Normal, 11, 0}});
    for (const char* const aid : aids) EXPECT_TRUE(Scene::Find(aid)->active()) << aid;
    // Frames are run at 30 a second, so the label has a known rate to show.
    Player(driver(), 30).Wait(1);
    EXPECT_THAT(labelTexts(), Contains("30.0"));

    const Tower& second = tower(1);
    const Vec2 top = second.standPosition;
    // The middle of the tower's top face: half a cell is added on both board axes, and the height
    // goes on the vertical one. The board's y is the world's z. The result is empty if the point
    // cannot be projected.
    const std::optional<Vec2> above =
        Probe::Project({top.x + 0.5f, static_cast<float>(second.height), top.y + 0.5f});
    const SceneObject& hand = *Scene::Find("ScreenshotHand");
    ASSERT_TRUE(above);
    EXPECT_LT(glm::distance(FlipY(Vec2(hand.position())), *above), 1);
    EXPECT_EQ(hand.localScale().x, BoardScale::instance->scale());

    ui().ShowPopup(PopupType::GameMenu);
    player().Settle();
    // The rate belongs to plain play, so it goes while a popup is open.
    EXPECT_THAT(labelTexts(), Not(Contains("30.0")));
}

}  // namespace
}  // namespace lumbrel
