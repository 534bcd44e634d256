/*
 * Builds the top panel on an 828 by 1472 screen and checks the levels bar and the moves bar in it
 * by position, width and alpha. A test puts a level into the program-wide SharedData with Enter,
 * then either has Reset lay the bar out from it or plays the bar's animations frame by frame. The
 * two ways are held against each other, as an animation has to end in the look that Reset gives
 * for the same data. SharedData must be filled before the bar reads it, so Enter comes first.
 */
#include "app/scenes/scene_kit.h"
#include "app/scenes/top_panel_scene.h"
#include "core/screen_orientation_controller.h"
#include "core/shared_data.h"
#include "core/text/locale.h"
#include "engine/os/storage/files.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "lib/anim/anim_player.h"
#include "puzzle/levels/current_logic_board.h"
#include "puzzle/levels/levels_collection_so.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"
#include "services/game_service/platform_game_service.h"
#include "support/pixel_test.h"
#include "ui/hud/moves_bar.h"
#include "ui/levels_bar/levels_bar_controller.h"
#include "ui/levels_bar/levels_bar_view.h"

namespace lumbrel {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Not;
using testing::Pointwise;

class LevelsBarTest : public PixelTest {
protected:
    // The scene is complete by now: the base and then panel, bar and view are set up before this
    // body runs.
    LevelsBarTest() : PixelTest({828, 1472}) {
        bar.Init();
        panel.movesBar.Init();
    }

    // Runs as the initialiser of panel, before bar and view are bound, so it is static and can
    // touch no member.
    static TopPanelScene Build() {
        Locale::InitShipped();
        SceneObject& root = Scene::AddRoot("Root");
        root.Add<ScreenOrientationController>();
        root.Add<SpriteAtlases>().Init();
        return BuildTopPanelScene(Kit::AddCanvas(root, "Canvas", 0));
    }

    // As if the level before had just been played.
    static void Enter(int level, std::optional<int> bonus, int subLevels, GameMode mode = GameMode::Normal) {
        // Sub-level and move counts that differ from these have to be set after this call, as
        // tests do with subLevelIndex, which is 0 here.
        SharedData::currentLevel = {mode, level, 0};
        SharedData::previousSubLevel = ModeProgress{mode, level - 1, 0};
        // Cleared first, as a test may enter several levels: an empty bonus must not leave the one
        // of the level before.
        SharedData::nextBonusLevel.reset();
        if (bonus) SharedData::nextBonusLevel = ModeProgress{mode, *bonus, 0};
        SharedData::totalSubLevelsInLevel = subLevels;
    }

    // Runs atFrame before the frame's step, so it sees what the frame before left. An animation
    // that never ends fails at frame 600 instead of hanging the program; the assertion leaves this
    // function only, not the test that called it.
    void Play(
        const Anim& animation, const std::function<void(int frame)>& atFrame = [](int) {}) {
        AnimPlayer player(animation);
        player.Play();
        for (int frame = 0; player.isPlaying(); ++frame) {
            ASSERT_LT(frame, 600);
            atFrame(frame);
            Step();
            EngineAnimPlayer::Update(player);
        }
    }

    // The next level is entered while the bar is under way, as in play.
    void CompleteLevel(const std::function<void()>& enterNext) {
        bool hasEntered = false;
        Play(bar.LevelCompleteAnim(0.5f));
        // The animation is given a question to ask, whether the next level is there yet. The data
        // changes at frame 40 and the flag is set after it, so that whoever sees the flag finds
        // the new level.
        Play(bar.NextLevelAnim([&] { return hasEntered; }), [&](int frame) {
            if (frame != 40) return;
            enterNext();
            hasEntered = true;
        });
        Step(60);
    }

    std::vector<float> DotXs() const {
        std::vector<float> xs;
        for (int i = 0; i < view.totalSegments(); ++i) xs.push_back(view.dot(i).x());
        return xs;
    }

    // Everything that tells one look of the bar from another.
    std::vector<float> Look() const {
        // One flat list, so that a single matcher compares it all. A wrong number of dots or
        // sub-levels shows too, since Pointwise fails on lists of unequal length.
        std::vector<float> look = DotXs();
        for (int i = 0; i < view.totalSegments(); ++i) look.push_back(view.dot(i).alpha());
        for (int i = 0; i < view.totalSubLevels(); ++i) {
            const SubBarSegment& segment = view.subBar().segment(i);
            look.insert(look.end(), {segment.object().position().x, segment.width(), segment.progress()});
        }
        look.insert(look.end(), {view.alpha(), view.subBarAlpha(), view.starX(), view.avatarX()});
        return look;
    }

    // Must stay the first of the three, as bar and view are taken from it.
    const TopPanelScene panel = Build();
    LevelsBarController& bar = panel.levelsBar;
    const LevelsBarView& view = *bar.object().Get<LevelsBarView>();
};

// With the bonus at level 10 there is a dot for each level still before it: three at level 7, one
// at level 9, none at level 10. The two sub-levels share the first stretch: 2 * 141 = 282 is 18
// short of the 300 to the next dot, and 2 * 346 = 692 is 18 short of the 710 to the star.
TEST_F(LevelsBarTest, LaysOutTheWayToTheBonusLevel) {
    const struct {
        int level;
        std::vector<float> dots;
        float starX, lastSegmentWidth;
    } cases[] = {{7, {0, 300, 505}, 710, 141}, {9, {0}, 710, 346}, {10, {}, 0, 346}};
    for (const auto& expected : cases) {
        Enter(expected.level, 10, 2);
        bar.Reset();
        EXPECT_EQ(DotXs(), expected.dots);
        EXPECT_EQ(view.starX(), expected.starX);
        EXPECT_EQ(view.subBar().segment(1).width(), expected.lastSegmentWidth);
    }
}

TEST_F(LevelsBarTest, EveryAnimatedStepEndsAsAResetWould) {
    constexpr int kBonus = 6;
    Enter(1, kBonus, 1);
    bar.Reset();
    // Goes one past the bonus level: at 7 the goal moves on to level 20, so the step that starts a
    // new way is covered as well.
    for (int next = 2; next <= kBonus + 1; ++next) {
        // Set before the animation starts, while Enter sets the current count only at frame 40.
        const int subLevels = SharedData::nextTotalSubLevelsInLevel = next == kBonus ? 1 : next;
        CompleteLevel([&] { Enter(next, next <= kBonus ? kBonus : 20, subLevels); });
        EXPECT_FALSE(bar.isAnimationPlaying());
        const std::vector<float> animated = Look();
        // Gives the look to compare with, and also a clean start for the next round, so that small
        // differences do not add up.
        bar.Reset();
        EXPECT_THAT(animated, Pointwise(FloatNear(0.01f), Look())) << "level " << next;
    }
}

TEST_F(LevelsBarTest, StaysHiddenAfterTheLastBonusLevel) {
    Enter(10, 10, 1);
    bar.Reset();
    CompleteLevel([] { Enter(11, {}, 3); });
    EXPECT_EQ(view.alpha(), 0);
    EXPECT_FALSE(bar.isAnimationPlaying());
}

TEST_F(LevelsBarTest, ABarThatWasNeverShownTakesAnySubLevel) {
    Enter(1, {}, 12, GameMode::Tutorial);
    // The last of the twelve, set after Enter, which writes 0.
    SharedData::currentLevel.subLevelIndex = 11;
    bar.Reset();
    Play(bar.NewSubLevelAnim());
    Play(bar.ChangeWholeBarAnim([] { return true; }, 0.3f, 0.5f));
    EXPECT_EQ(view.alpha(), 0);
}

TEST_F(LevelsBarTest, TheMovesModeShowsTheBudgetFromTheSideThatIsReadFirst) {
    Enter(3, {}, 6, GameMode::Moves);
    SharedData::maxMoves = 12;
    SharedData::movesLeft = 2;
    bar.Reset();
    Step();

    std::vector<float> litXs;
    const auto findLit = [&] {
        litXs.clear();
        panel.movesBar.object().ForEachInTree<MoveItem>([&](const MoveItem& mark) {
            if (mark.isActive()) litXs.push_back(mark.object().position().x);
        });
        return litXs;
    };
    // Two moves left light two marks, 43 apart, from the left edge of the bar. In Arabic the same
    // distances count from the right: the one lit mark is at 828 - 60 = 768.
    EXPECT_THAT(findLit(), ElementsAre(60, 103));
    EXPECT_EQ(view.rectTransform().worldRect().max.x, 60 + 505);

    Locale::SetLanguage(Language::Arabic);
    SharedData::movesLeft = 1;
    Step();
    EXPECT_THAT(findLit(), ElementsAre(828 - 60));
    EXPECT_EQ(view.rectTransform().worldRect().min.x, 828 - 60 - 505);
}

TEST_F(LevelsBarTest, TheMovesModeFadesBothBarsIntoTheNextLevel) {
    Enter(3, {}, 2, GameMode::Moves);
    SharedData::maxMoves = 4;
    bar.Reset();
    CompleteLevel([&] {
        // A sum of 0 means that both are hidden, just as the product of 1 below means that both
        // are fully shown.
        EXPECT_EQ(view.alpha() + panel.movesBar.alpha(), 0);
        EXPECT_EQ(view.rectTransform().worldRect().min.x, 60) << "it does not slide";
        Enter(4, {}, 6, GameMode::Moves);
    });
    EXPECT_EQ(view.alpha() * panel.movesBar.alpha(), 1);
    EXPECT_EQ(view.totalSubLevels(), 6);
    EXPECT_FALSE(bar.isAnimationPlaying());
}

TEST_F(LevelsBarTest, TheLargestBudgetOfAnyLevelFitsInOneRow) {
    LevelsCollectionSO::LoadShipped();
    const LevelsCollectionSO& levels = *LevelsCollectionSO::instance;
    auto& logic = Scene::AddRoot("Logic").Add<CurrentLogicBoard>();
    // Levels count from 1, sub-levels from 0. The budget depends on the number of towers, so each
    // board has to be loaded to find the largest.
    for (int level = 1; level <= levels.GetTotalLevels(GameMode::Moves); ++level) {
        for (int subLevel = 0; subLevel < levels.GetTotalSubLevels(GameMode::Moves, level); ++subLevel) {
            logic.LoadBoard(ModeProgress{GameMode::Moves, level, subLevel});
            const int budget = GameplayStateFlow::GetMovesForLevel(std::ssize(logic.board().towers), level);
            SharedData::maxMoves = std::max(SharedData::maxMoves, budget);
        }
    }
    Enter(3, {}, 2, GameMode::Moves);
    bar.Reset();
    Step();
    const Rect row = panel.movesBar.rectTransform().worldRect();
    panel.movesBar.object().ForEachInTree<MoveItem>([&](const MoveItem& mark) {
        EXPECT_TRUE(row.Contains(mark.object().position())) << SharedData::maxMoves << " moves";
    });
}

TEST_F(LevelsBarTest, TheAvatarShowsThePlayersPictureWhileThereIsOne) {
    // Static, because the program-wide instance pointer still points to it after the test body has
    // ended.
    static struct : PlatformGameService {
        std::shared_ptr<const Texture> picture;
        std::shared_ptr<const Texture> avatar() const override { return picture; }
    } service;
    PlatformGameService::instance = &service;
    AddCamera();
    Enter(7, 10, 3);
    bar.Reset();

    const Color red = Color::Hex(0xFF0000);
    service.picture = std::make_shared<Texture>(Bitmap({8, 8}, ToBytes(red)));
    Step();
    const Rect frame = view.object().Find("Picture")->asRect()->worldRect();
    const auto colorAt = [this](Vec2i point) { return Capture().at(point.x, point.y); };
    EXPECT_THAT(colorAt(frame.center()), IsColor(red));
    // Two pixels in from the corner lie inside the square frame but outside a circle in it.
    EXPECT_THAT(colorAt(frame.min + 2.0f), Not(IsColor(red))) << "it is cut round";

    service.picture = nullptr;
    Step();
    EXPECT_THAT(colorAt(frame.center()), Not(IsColor(red)));
}

}  // namespace
}  // namespace lumbrel
