// The board scene alone, on boards made for each case, played by pointer events.

#include "puzzle/view/board/board_view.h"

#include <gmock/gmock.h>

#include <set>

#include "app/scenes/board_scene.h"
#include "core/crystals_in_play.h"
#include "core/screen_orientation_controller.h"
#include "core/shared_data.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/os/frame_loop.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/view/board/board_viewport_rect.h"
#include "puzzle/view/board/border.h"
#include "puzzle/view/crystals/board_crystals.h"
#include "puzzle/view/crystals/crystal_animation.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/towers/towers_numbers.h"
#include "puzzle/view/view_utils.h"
#include "puzzle/visuals/skin_controller.h"
#include "puzzle/visuals/visual_assets.h"
#include "support/log_capture.h"

namespace lumbrel {
namespace {

using namespace Direction;
using enum TowerState;
using testing::ElementsAre;

// The direction is where the tower lies at first in Raise mode. In the other modes it starts
// upright, and a test may lay it another way.
struct TowerPlan {
    Vec2i stand;
    int height;
    Vec2i direction;
};

class BoardViewTest : public testing::Test {
protected:
    BoardViewTest() {
        assets.cubes.Init();
        assets.skins.Init();
        root.Add<SkinController>(assets.visualSets).Init();
        view.Init();
        view.onSolved = [this] { ++wins; };
        view.onLost = [this] { ++losses; };
        view.onHintFailed = [this] { ++failedHints; };
        view.onMistake.Connect([this] { ++mistakes; }).Keep();
        SharedData::currentLevel.gameMode = GameMode::Normal;
        Step(3);  // as while the game loads
    }

    // Runs after each test, so a test that provokes an error has to clear the log before it ends.
    ~BoardViewTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    // Towers start as the mode has them.
    void Load(Vec2i size, const std::vector<TowerPlan>& towers, const std::vector<Vec2i>& holes = {}) {
        board.ClearTowersAndCrystals();
        board.grid.SetSize(size.x, size.y);
        // Cells are numbered row by row: on a board 3 wide, 4 is cell (1, 1). Holes are cut
        // afterwards, because this loop overwrites the whole grid.
        for (int i = 0; i < size.x * size.y; ++i)
            board.grid[{i % size.x, i / size.x}] = Grid::CellType::NormalTile;
        for (const Vec2i hole : holes) board.grid[hole] = Grid::CellType::Hole;
        for (const TowerPlan& plan : towers)
            board.AddTower({plan.stand, plan.height, plan.direction, TowerColorId::Red0});
        if (!SharedData::isRaise()) board.StandUpAll();
        Show();
        Wait(2);
    }

    void Show() {
        // Rebuilds the views from the board as it stands. Tests that change the board directly, by
        // adding crystals or moving a tower, need to call this for the change to be seen.
        view.DestroyTowers();
        view.Setup(board, assets.mainMenuVisualSet);
    }

    // ---- Time

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.RunFrame(1 / frameRate, FrameLoop::Drawing::Off);
    }

    // Seconds are turned into whole frames, so 0.2 s is 2 frames at 10 fps and 29 at 144 fps.
    void Wait(float seconds) { Step(RoundToInt(seconds * frameRate)); }

    // Gives the seconds that it took.
    float Settle() {
        int frames = 0;
        // The limit of 20 seconds of game time turns a tower that never comes to rest, or a hint
        // that never ends, into a failed test instead of a hang.
        for (; (!view.areAllTowersIdle() || view.isSolving()) && frames < 20 * frameRate; ++frames) Step();
        EXPECT_TRUE(view.areAllTowersIdle());
        return frames / frameRate;
    }

    // ---- The finger

    Vec2 OnScreen(Vec3 boardPoint) const {
        // Goes through the container's transform, so gestures still aim right when the board is
        // turned, tilted or scaled.
        return scene.mainCamera.WorldToScreenPoint(view.towersContainer.TransformPoint(boardPoint));
    }

    // The middle of the tower's last cube.
    Vec2 GripOf(int index) const {
        const TowerView& tower = *view.towers[index];
        // Measured along the tower's own axis, 1.5 for two cubes, so it finds the last cube
        // whether the tower stands or lies.
        return scene.mainCamera.WorldToScreenPoint(
            tower.object().TransformPoint(kUp * (tower.totalCubes() - 0.5f)));
    }

    // Leaves the finger down.
    void Pull(Vec2 from, Vec2 way, float seconds, int finger = 0) {
        Input::QueuePointerDown(finger, from);
        const int frames = std::max(RoundToInt(seconds * frameRate), 1);
        for (int frame = 1; frame <= frames; ++frame) {
            // The first pass runs no frame, so the press and the first move arrive together, and
            // the last move is still queued on return. At 60 fps, 0.1 s makes 6 moves but 5
            // frames. With 0 seconds nothing runs here, and a Release straight after puts the
            // entire gesture into one frame.
            Step(frame > 1);
            fingerAt = from + way * (static_cast<float>(frame) / frames);
            Input::QueuePointerMove(finger, fingerAt);
        }
    }

    void Release(int finger = 0) {
        // Lifts at the last point of the pull and runs the frame that delivers it, along with
        // whatever Pull left in the queue.
        Input::QueuePointerUp(finger, fingerAt);
        Step();
    }

    // Projects a board vector as seen from the board's origin. With a perspective camera it is an
    // approximation elsewhere on the board, which is enough for a gesture.
    Vec2 Way(Vec3 boardVector) const { return OnScreen(boardVector) - OnScreen(Vec3(0)); }

    void Flick(int index, Vec2i direction, float seconds = 0.1f) {
        Pull(GripOf(index), Way(ViewUtils::LogicToWorldVector(direction) * 1.5f), seconds);
        Release();
    }

    void Lift(int index) {
        Pull(GripOf(index), Way(kUp * 2.0f), 0.1f);
        Release();
    }

    void Tap(int index) {
        // The press, a move of zero length and the lift all fall into the same frame.
        Pull(GripOf(index), Vec2(0), 0);
        Release();
    }

    // ---- What there is to see

    const Tower& logic(int index) const { return *board.towers[index]; }
    float angle(int index) const { return view.towers[index]->restAnimation.currentAngle(); }

    std::vector<TowerState> states() const {
        std::vector<TowerState> all;
        for (const TowerPtr& tower : board.towers) all.push_back(tower->state);
        return all;
    }

    // No two towers on a cell, none off the tiles, and every view's last cube over the cell where its tower
    // ends.
    testing::AssertionResult IsSound() const {
        // A standing tower takes its own cell. A lying one takes as many cells as it is high,
        // beginning beside that cell and leaving it free: height 2 from (0, 0) to the right covers
        // (1, 0) and (2, 0).
        std::set<std::pair<int, int>> taken;
        for (const TowerPtr& tower : board.towers) {
            const bool lies = tower->state == Rest;
            Vec2i cell = tower->standPosition;
            for (int k = 0; k < (lies ? tower->height : 1); ++k) {
                if (lies) cell += tower->currentRestDirection;
                // A cell off the tiles fails first; otherwise the insertion reports whether
                // another tower has claimed it.
                if (!board.grid.IsTile(cell) || !taken.emplace(cell.x, cell.y).second) {
                    return testing::AssertionFailure()
                           << "tower " << tower->index << " on " << cell.x << ", " << cell.y;
                }
            }
            // Compares on the ground plane, where the middle of a cell is its position plus a
            // half. Height 2 lying right from (0, 0) ends in cell (2, 0), so the tip belongs at
            // (2.5, 0.5). The angle is checked too, as logic and view could disagree there alone.
            const Vec3 tip = view.towersContainer.InverseTransformPoint(
                view.towers[tower->index]->object().TransformPoint(kUp * (tower->height - 0.55f)));
            if (angle(tower->index) != (lies ? 90 : 0)
                || glm::distance(Vec2(tip.x, tip.z), Vec2(cell) + 0.5f) > 0.01f) {
                return testing::AssertionFailure() << "the view of tower " << tower->index << " is elsewhere";
            }
        }
        return testing::AssertionSuccess();
    }

    // Declared first so that it is already listening while the other members are built. The order
    // below matters as well: the scene is built from the root and the assets, and the view refers
    // into the scene.
    LogCapture log;
    Board board;
    FrameLoop loop{AudioDevice::Output::Loopback};
    SceneObject& root = Scene::AddRoot("Main");
    ScreenOrientationController& orientation = root.Add<ScreenOrientationController>();
    VisualAssets& assets = root.Add<VisualAssets>();
    const BoardScene scene = BuildBoardScene(root, assets.towerColors);
    BoardView& view = scene.boardView;

    float frameRate = 60;
    // Where the last pull ended. Release lifts the finger here, and a test may shift it in
    // between.
    Vec2 fingerAt{0};
    // These keep counting when a test loads another board, so tests with several cases reset them
    // or expect the total.
    int wins = 0, losses = 0, failedHints = 0, mistakes = 0;
};

// ---- One tower

TEST_F(BoardViewTest, AFlickLaysATowerAlikeAtAnyFrameRate) {
    std::vector<float> times;
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        frameRate = rate;
        for (const Vec2i direction : All) {
            SCOPED_TRACE(testing::Message() << rate << " fps, " << direction.x << ", " << direction.y);
            // From the middle of a 5 x 5 board, two cubes fit in all four directions. The planned
            // direction must not stop the flick from choosing another.
            Load({5, 5}, {{{2, 2}, 2, Right}});
            Flick(0, direction);
            const float time = Settle();
            if (direction == Right) times.push_back(time);
            EXPECT_EQ(logic(0).currentRestDirection, direction);
            EXPECT_TRUE(IsSound());

            Lift(0);
            Settle();
            Flick(0, direction, 0);  // all within one frame
            Settle();
        }
    }
    // Three rates, four directions and two flicks for each make 24, since laying the only tower
    // solves the board.
    EXPECT_EQ(wins, 24);
    // Compared with the time at 60 fps. The tolerance of 0.07 s is about two frames at 30 fps, the
    // coarsest step used.
    EXPECT_THAT(times, testing::Each(testing::FloatNear(times[1], 0.07f)));
}

TEST_F(BoardViewTest, AFingerThatSlowsDownIsNotTakenToPullBack) {
    frameRate = 10;
    for (const Vec2i direction : All) {
        Load({5, 5}, {{{2, 2}, 2, Right}});
        const Vec2 way = Way(ViewUtils::LogicToWorldVector(direction) * 3.0f);
        // At 10 fps these are two long moves. The finger then creeps on by a single pixel before
        // it lifts, far slower but still the same way, and the tower has to fall.
        Pull(GripOf(0), way, 0.2f);
        Step();
        fingerAt += Normalized(way);
        Release();
        Settle();
        EXPECT_EQ(logic(0).state, Rest) << direction.x << ", " << direction.y;
    }
}

TEST_F(BoardViewTest, ALiftSurvivesTheStopBeforeAMouseLetsGoButNotAHold) {
    // In this mode the towers start lying, so a lift that counts ends in Stand and one that is
    // dropped ends in Rest.
    SharedData::currentLevel.gameMode = GameMode::Raise;
    for (const float rate : {10.0f, 30.0f, 60.0f, 144.0f}) {
        frameRate = rate;
        // A pause of 0.2 s before letting go must keep the lift and one of 0.5 s must cancel it,
        // at 2 and 5 frames as well as at 29 and 72.
        for (const auto& [pause, result] : {std::pair(0.2f, Stand), {0.5f, Rest}}) {
            Load({3, 3}, {{{0, 0}, 1, Right}});
            Pull(GripOf(0), Way(kUp), 0.4f);
            Wait(pause);
            Release();
            Settle();
            EXPECT_EQ(logic(0).state, result) << rate << " fps";
        }
    }
}

TEST_F(BoardViewTest, ATowerStopsWhereItTouchesAndBouncesBack) {
    const struct {
        const char* obstacle;
        std::vector<TowerPlan> towers;
        std::vector<Vec2i> holes;
        // Degrees from upright at which the tower is held while the finger keeps pulling.
        float angle;
    } cases[] = {
        {"a hole next to it", {{{0, 0}, 2, Right}}, {{1, 0}}, 2.87f},
        {"a tower next to a cube", {{{0, 0}, 1, Right}, {{1, 0}, 3, Up}}, {}, 5.74f},
        {"a cube two cells away", {{{0, 0}, 2, Right}, {{2, 0}, 1, Up}}, {}, 47.73f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.obstacle);
        mistakes = 0;
        Load({4, 4}, test.towers, test.holes);
        Pull(GripOf(0), Way(kRight * 5.0f), 0.3f);
        // The finger stays down for a second against the obstacle. The tower must hold still at
        // the contact angle and, after the release, count one mistake however long it was pressed.
        Wait(1);
        EXPECT_NEAR(angle(0), test.angle, 0.01);
        Release();
        Settle();
        EXPECT_EQ(logic(0).state, Stand);
        EXPECT_EQ(mistakes, 1);
    }
}

TEST_F(BoardViewTest, ATapNeverLaysACubeOverAHole) {
    Load({2, 2}, {{{0, 0}, 1, Up}, {{1, 1}, 1, Left}}, {{1, 0}});
    // Pushed at the hole and let go on the way back, it comes upright with a speed that the tap inherits.
    Pull(GripOf(0), Way(kRight), 0.2f);
    Wait(0.2f);
    // Goes back 0.99 of the way, so the finger lifts almost where it started, while the tower is
    // still moving.
    Input::QueuePointerMove(0, fingerAt -= Way(kRight * 0.99f));
    Release();
    for (int taps = 0; taps < 2; ++taps) {
        Settle();
        EXPECT_EQ(logic(0).state, Stand);
        EXPECT_TRUE(IsSound());
        Tap(0);
    }
}

TEST_F(BoardViewTest, ALyingTowerIsShownTheWayItLiesNow) {
    Load({3, 3}, {{{0, 0}, 2, Right}});
    // Changes the board behind the view's back. The new view must take the direction in which the
    // tower lies now, Up, and not the planned one.
    board.TryPutTower(*board.towers[0], Up);
    Show();
    EXPECT_TRUE(IsSound());
}

TEST_F(BoardViewTest, ANearMissTakesTheTowerAndASecondFingerChangesNothing) {
    Load({5, 5}, {{{0, 0}, 1, Right}, {{4, 4}, 1, Left}});
    // The press lands 0.7 of a cell off in both directions. The pull queues it without running a
    // frame, so the step below is what delivers it.
    Pull(GripOf(0) + Way({0.7f, 0, -0.7f}), Vec2(0), 0);
    Step();
    EXPECT_TRUE(view.towers[0]->input.isOnDrag());

    // The second finger tries the tower that is held and then the free one. Neither may move, and
    // the first finger must keep its hold.
    for (const int tower : {0, 1}) {
        Pull(GripOf(tower), Way(kForward * -2.0f), 0.1f, 1);
        Release(1);
    }
    Wait(1);
    EXPECT_TRUE(view.towers[0]->input.isOnDrag());
    EXPECT_THAT(states(), ElementsAre(Stand, Stand));
}

// ---- Several at once

TEST_F(BoardViewTest, AFallingTowerHoldsItsCellsAndNoOthers) {
    // Tower 0 would cover (1, 0) to (3, 0) and tower 1 needs (3, 1) and (3, 0), so they clash at
    // (3, 0). Tower 2 falls over (0, 3) and (0, 4), which nobody else wants.
    Load({5, 5}, {{{0, 0}, 3, Right}, {{3, 2}, 2, Down}, {{0, 2}, 2, Up}});
    Flick(0, Right, 0);
    Flick(1, Down, 0);
    Flick(2, Up, 0);
    // The state changes on landing, not at the flick, so the clash can't be found by looking at
    // states alone.
    EXPECT_THAT(states(), ElementsAre(Stand, Stand, Stand)) << "all three are on their way";
    Settle();
    EXPECT_THAT(states(), ElementsAre(Rest, Stand, Rest));
}

TEST_F(BoardViewTest, UndoWaitsForATowerThatIsFallingIntoItsWay) {
    Load({4, 4}, {{{0, 0}, 2, Right}, {{0, 2}, 2, Down}, {{3, 3}, 1, Left}});
    Flick(0, Right);
    Settle();
    // Tower 1 is falling onto (0, 0), the cell that tower 0 would need to stand up again. The undo
    // arrives in mid-fall and must take back this latest move, leaving tower 0 lying.
    Flick(1, Down, 0);
    view.Undo();
    Settle();
    EXPECT_THAT(states(), ElementsAre(Rest, Stand, Stand));
    EXPECT_TRUE(IsSound());
}

TEST_F(BoardViewTest, QuickUndosEachTakeBackOneMove) {
    // Each tower falls onto the cell that the one before it has left: tower 1 ends on (0, 0),
    // tower 2 on (0, 2). The moves can therefore be undone just in reverse order. Tower 3 isn't
    // touched, which keeps the board unsolved.
    const std::vector<TowerPlan> chain{
        {{0, 0}, 2, Right}, {{0, 2}, 2, Down}, {{2, 2}, 2, Left}, {{3, 3}, 1, Down}};
    Load({4, 4}, chain);
    for (int i = 0; i < 3; ++i) {
        Flick(i, chain[i].direction);
        Settle();
    }
    // No frame runs between the two calls, so the second comes before the first has begun to show.
    view.Undo();
    view.Undo();
    Settle();
    EXPECT_THAT(states(), ElementsAre(Rest, Stand, Stand, Stand));

    SharedData::currentLevel.gameMode = GameMode::Raise;
    Load({4, 4}, chain);
    // Here the chain starts lying and has to be raised from its far end, since tower 2 lies on the
    // cell where tower 1 stands.
    for (int i = 2; i >= 0; --i) {
        Lift(i);
        Settle();
    }
    EXPECT_THAT(states(), ElementsAre(Stand, Stand, Stand, Rest));
    // One undo more than there were moves. The extra one must change nothing and not count as a
    // mistake.
    for (int i = 0; i < 4; ++i) view.Undo();
    Settle();
    EXPECT_THAT(states(), testing::Each(Rest));
    EXPECT_EQ(mistakes, 0);
}

TEST_F(BoardViewTest, RandomFlicksTapsAndUndosLeaveASoundBoard) {
    // A fixed seed replays the same gestures, so the burst named in a failure can be reached
    // again.
    Random random(7);
    int layings = 0;
    for (const GameMode mode : {GameMode::Normal, GameMode::Raise}) {
        SharedData::currentLevel.gameMode = mode;
        Load({5, 5},
             {{{0, 0}, 2, Right},
              {{0, 2}, 2, Down},
              {{3, 2}, 3, Left},
              {{3, 1}, 1, Up},
              {{4, 3}, 3, Down},
              {{1, 4}, 1, Down},
              {{2, 3}, 1, Right}},
             {{0, 4}, {4, 4}});
        for (int burst = 0; burst < 150; ++burst) {
            frameRate = std::array{30.0f, 60.0f, 144.0f}[burst % 3];
            for (int gesture = 0; gesture < 8; ++gesture) {
                const int tower = random.Index(std::ssize(board.towers));
                const int choice = random.Index(8);
                // Of eight choices, four are flicks in the four directions, one is a tap, one a
                // lift and two are undos.
                if (choice < 4) Flick(tower, All[choice], random.Range(0, 0.08f));
                if (choice == 4) Tap(tower);
                if (choice == 5) Lift(tower);
                if (choice > 5) view.Undo();
                // Zero to two frames between gestures, so most of them meet towers that are still
                // moving. The board is judged once everything has settled.
                Step(random.Index(3));
            }
            Settle();
            ASSERT_TRUE(IsSound()) << Name(mode) << ", burst " << burst;
            layings += board.GetNumRestTowers();
        }
    }
    // There are 300 checks in all, so this asks for more than one lying tower on average. Without
    // it the test could pass on boards where nothing ever fell.
    EXPECT_GT(layings, 300);
}

TEST_F(BoardViewTest, TheLastMoveWinsBeforeItLoses) {
    SharedData::currentLevel.gameMode = GameMode::Moves;
    Load({3, 3}, {{{0, 0}, 1, Right}, {{2, 2}, 1, Left}});
    for (const int tower : {0, 1}) {
        // Both rounds spend their last move. The first leaves a tower standing and loses; the
        // second completes the board and must win without adding a loss, so losses stay at 1 while
        // wins go from 0 to 1.
        SharedData::movesLeft = 1;
        Flick(tower, logic(tower).inititalRestDirection);
        Settle();
        EXPECT_EQ(SharedData::movesLeft, 0);
        EXPECT_EQ(losses, 1);
        EXPECT_EQ(wins, tower);
    }
}

// ---- The hint

TEST_F(BoardViewTest, TheHintUndoesAWrongMoveAndCannotBeDisturbed) {
    Load({3, 3}, {{{0, 0}, 2, Right}, {{0, 2}, 2, Down}});
    // Laid to the right although the plan says down, so the hint doesn't start from a fresh board.
    Flick(1, Right);
    Settle();

    // Replaces the fixture's handler with one that removes the towers from inside the callback, so
    // the view has to cope with losing them while it finishes the hint.
    view.onSolved = [this] {
        ++wins;
        view.DestroyTowers();
    };
    view.Solve();
    // A pull and an undo arrive while the hint is playing. The pull must not seize a tower, and
    // the single win below shows that the undo did not derail the solution.
    Pull(GripOf(0), Way(kForward), 0.1f);
    EXPECT_TRUE(view.NoOneTowerAtDrag());
    view.Undo();
    Release();
    Wait(5);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(failedHints, 0);
    EXPECT_FALSE(view.isSolving());
}

TEST_F(BoardViewTest, AHintThatCannotWinSaysSo) {
    // Two cubes to the left of (0, 0) would lie off the board, so the planned position can't be
    // reached.
    Load({3, 3}, {{{0, 0}, 2, Left}});
    view.Solve();
    Settle();
    EXPECT_EQ(failedHints, 1);
    EXPECT_TRUE(view.CanStartDrag());
    // The fixture's destructor fails on logged errors, and a hint without a solution may leave
    // some.
    log.errors.clear();
}

// ---- Crystals

TEST_F(BoardViewTest, CrystalsAreCreditedAsTheirParticlesArrive) {
    for (const float rate : {30.0f, 144.0f}) {
        frameRate = rate;
        // The counters are static and outlive a board, so they are cleared for each frame rate.
        SharedData::crystalsIncome = SharedData::crystalsTouch = 0;
        Load({4, 2}, {{{0, 0}, 3, Right}});
        // Loading clears the crystals, so they are added afterwards and shown again. The tower
        // covers the first three; the one at (3, 1) lies outside its path and must not be counted.
        board.crystals = {{1, 0}, {2, 0}, {3, 0}, {3, 1}};
        Show();
        Flick(0, Right);
        Settle();
        // A crystal counts as touched when the tower lands, but becomes income when its particle
        // arrives. Between the two it is in flight, so income and flight add up to 3 both before
        // and after the wait.
        EXPECT_EQ(SharedData::crystalsTouch, 3);
        EXPECT_EQ(SharedData::crystalsIncome, 0);
        EXPECT_EQ(CrystalsInPlay::inFlight, 3);
        Wait(5);
        EXPECT_EQ(SharedData::crystalsIncome, 3);
        EXPECT_EQ(CrystalsInPlay::inFlight, 0);
    }
}

TEST_F(BoardViewTest, BonusParticlesSwarmUntilTheyAreLetIn) {
    // Making the current level the next bonus level is what holds the particles back. Even 8
    // seconds bring no income until they are called in.
    SharedData::nextBonusLevel = SharedData::currentLevel;
    Load({2, 1}, {{{0, 0}, 1, Right}});
    board.crystals = {{1, 0}};
    Show();
    Flick(0, Right);
    Wait(8);
    EXPECT_EQ(SharedData::crystalsIncome, 0);
    EXPECT_EQ(CrystalsInPlay::inFlight, 1);
    scene.crystalAnimation.CollectBonusParticles();
    Wait(3);
    EXPECT_EQ(SharedData::crystalsIncome, 1);
    EXPECT_EQ(CrystalsInPlay::inFlight, 0);
}

TEST_F(BoardViewTest, ACrystalThatIsUsedAgainStaysInSight) {
    Load({2, 1}, {{{0, 0}, 1, Right}});
    board.crystals = {{1, 0}};
    Show();
    Flick(0, Right);
    while (view.crystals.count() > 0) Step();

    // The crystal has been collected and its view has gone through its vanishing. The same board
    // is then shown again, and the crystal must be active at full scale, with nothing left over
    // from that.
    board.StandUpAll();
    Show();
    Wait(1);
    const SceneObject& crystal = *view.crystals.object().children().front();
    EXPECT_TRUE(crystal.active());
    EXPECT_EQ(crystal.localScale(), Vec3(1));
}

// ---- Outline and framing

TEST_F(BoardViewTest, TheOutlineRunsRoundTheTilesAndTheHoles) {
    Load({3, 3}, {{{0, 0}, 1, Right}}, {{1, 1}});
    const std::span<const Vec3> points = view.border.allPoints();
    ASSERT_EQ(points.size(), 16u);
    // The line keeps 0.1 away from the tiles: the outer corner (0, 3) moves out to (-0.1, 3.1),
    // and the hole's corner (2, 2) moves into the hole to (1.9, 1.9).
    EXPECT_LT(glm::distance(points[2], Vec3(-0.1f, 0, 3.1f)), 1e-5);
    EXPECT_LT(glm::distance(points[12], Vec3(1.9f, 0, 1.9f)), 1e-5);

    // The two remaining tiles meet just at the point (1, 1).
    Load({2, 2}, {{{0, 0}, 1, Right}}, {{0, 1}, {1, 0}});
    EXPECT_EQ(view.border.allPoints().size(), 8u) << "tiles that share a corner share a loop";
}

TEST_F(BoardViewTest, AnyBoardStaysOnTheScreenInEveryViewAndShape) {
    Load({14, 14}, {{{0, 13}, 7, Right}, {{13, 0}, 7, Left}});
    // The screen of one pixel is stepped through but not judged. It is there to see that the
    // framing recovers when a real size follows.
    for (const Vec2i screen : {Vec2i(1, 1), {828, 1472}, {1472, 828}, {1536, 2048}}) {
        Screen::setSize(screen);
        for (const auto viewType :
             {CameraViewType::DefaultView, CameraViewType::MiddleView, CameraViewType::TopView}) {
            SharedData::cameraViewType = viewType;
            Wait(3);
            if (screen.x == 1) continue;
            const Rect shown = scene.boardRect.rect();
            // The rectangle is in fractions of the screen, and the top 17 percent must stay clear
            // of the board. The next check keeps the framing from passing by making the board
            // tiny.
            EXPECT_TRUE(shown.min.x > 0 && shown.max.x < 1 && shown.min.y > 0 && shown.max.y < 0.83f);
            EXPECT_GT(std::max(shown.width(), shown.height()), 0.45f);
        }
    }
}

TEST_F(BoardViewTest, EveryViewIsReachedWithoutLeavingTheScreen) {
    Load({14, 14}, {{{0, 0}, 2, Right}});
    for (const Vec2i screen : {Vec2i(828, 1472), {1472, 828}}) {
        Screen::setSize(screen);
        SharedData::cameraViewType = CameraViewType::DefaultView;
        for (const auto next : {CameraViewType::MiddleView, CameraViewType::TopView}) {
            Wait(3);
            // The drag has to begin below the board, so it is sized by the free space there. With
            // 400 pixels of room it runs from 360 down to 40 and stays on the screen.
            const float room = scene.boardRect.screenMinY();
            Pull({screen.x / 2, 0.9f * room}, {0, -0.8f * room}, 0.3f);
            // Gives the last move a frame of its own before the finger lifts.
            Step();
            Release();
            EXPECT_EQ(SharedData::cameraViewType, next) << screen.x << " wide";
        }
    }
}

TEST_F(BoardViewTest, ADragBelowTheBoardTurnsItByQuartersAndTiltsIt) {
    Load({3, 3}, {{{0, 0}, 2, Right}});
    const BoardRotation& rotation = scene.boardRotation;
    const auto turnAfter = [&](Vec2 from, float degrees, float seconds) {
        scene.boardRotation.ResetInputAngle(true);
        // A drag across the full width stands for 130 degrees, and dragging left turns the board
        // the positive way. The angle is put back before each drag, so the results don't add up.
        Pull(from, {degrees / -130 * Screen::width(), 0}, seconds);
        Release();
        Wait(2);
        return rotation.yAxisAngle();
    };
    const Vec2 below{600, 250};
    // A slow drag goes to the nearest quarter: 50 degrees is past the halfway mark of 45 and ends
    // at 90, while 40 falls back to 0. A quick one of just 20 still turns a full quarter, because
    // its speed counts.
    EXPECT_EQ(turnAfter(below, 50, 2), 90);
    for (const float rate : {30.0f, 144.0f, 60.0f}) {
        frameRate = rate;
        EXPECT_EQ(turnAfter(below, 40, 1), 0) << rate << " fps";
        EXPECT_EQ(turnAfter(below, -20, 0.2f), -90) << "a flick at " << rate << " fps";
    }
    EXPECT_EQ(turnAfter({800, 1200}, 90, 1), 0) << "from above the board";

    int refusals = 0, discoveries = 0;
    scene.boardRotation.onAttemptToChangedLockedView.Connect([&] { ++refusals; }).Keep();
    scene.boardRotation.onTopViewFound.Connect([&] { ++discoveries; }).Keep();
    // The same downward drag is tried with the view locked and then free. Locked it leaves the
    // tilt at 0 and reports a refusal, free it reaches 45, the view from the top.
    for (const bool isLocked : {true, false}) {
        SharedData::isCameraViewLocked = isLocked;
        Pull(below, {0, -900}, 0.5f);
        Release();
        Wait(2);
        EXPECT_EQ(rotation.xAxisAngle(), isLocked ? 0 : 45);
    }
    // A single drag may be refused more than once, so the number is left open, whereas the
    // discovery must be reported exactly once.
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(discoveries, 1);

    // The board is now seen from the top, where the tower's number has to be visible and show its
    // height of 2.
    const Text& label = *scene.towersNumbers.object().children().front()->Get<Text>();
    EXPECT_EQ(label.text(), "2");
    EXPECT_GT(label.alpha(), 0.9f);
}

}  // namespace
}  // namespace lumbrel
