#include <set>

#include <gmock/gmock.h>

#include "core/shared_data.h"
#include "core/text/locale.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/game_fixture.h"

namespace lumbrel {
namespace {

using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::UnorderedElementsAreArray;

// What of the HUD would be seen if nothing lay over it: each graphic that is drawn and not faded away, by the
// names of its object and its object's parent.
std::set<std::string> HudInSight() {
    std::set<std::string> seen;
    const SceneObject* const hud = Scene::Find("GameplayUI");
    if (!hud) return seen;  // the main scene is still being built
    hud->ForEachInTree<Graphic>([&](const Graphic& graphic) {
        if (!graphic.isRunning()) return;
        float alpha = graphic.alpha();
        for (const SceneObject* object = &graphic.object(); object; object = object->parent()) {
            const auto* const group = object->Get<CanvasGroup>();
            if (group && group->enabled()) alpha *= group->alpha;
        }
        if (alpha > 0.02f) seen.insert(graphic.object().parent()->name + "/" + graphic.object().name);
    });
    return seen;
}

class TutorialTest : public GameTest {
protected:
    // Waits out the longest delay of a line first.
    void ExpectLines(std::initializer_list<const char*> keys) {
        player().Wait(5);
        std::vector<std::string> shown = labelTexts(), expected;
        std::erase_if(shown, [](const std::string& text) { return !text.starts_with("- "); });
        for (const char* key : keys) expected.push_back("- " + Locale::GetString(key));
        EXPECT_THAT(shown, UnorderedElementsAreArray(expected));
    }

    // Over a whole cycle of a gesture, after any fade-out.
    bool HandAppears() {
        player().Wait(0.3f);
        bool isSeen = false;
        for (int frame = 0; frame < 150; ++frame) {
            driver().Step();
            Scene::Find("MainCanvas")->ForEachInTree<CanvasGroup>([&](const CanvasGroup& group) {
                isSeen |= group.object().name == "Hand" && group.isRunning() && group.alpha > 0.5f;
            });
        }
        return isSeen;
    }

    void ChooseInGameMenu(const char* button) {
        player().Back();
        player().Tap(button);
    }
};

// Nothing comes up under the loading screen only to leave again when the lesson begins.
TEST_F(TutorialTest, AFirstStartShowsOnlyWhatTheLessonShows) {
    Driver launch(options);
    std::set<std::string> seenWhileLoading, seenOnTheWay;
    for (int frame = 0; frame < 4 * Driver::kFrameRate; ++frame) {
        launch.Step();
        const std::set<std::string> seen = HudInSight();
        (SharedData::isGameLoaded ? seenOnTheWay : seenWhileLoading).insert(seen.begin(), seen.end());
    }
    ASSERT_TRUE(SharedData::isTutorial());
    EXPECT_THAT(seenWhileLoading, IsEmpty());
    EXPECT_THAT(seenOnTheWay, IsSubsetOf(HudInSight()));
    EXPECT_THAT(launch.TakeErrors(), IsEmpty());
}

TEST_F(TutorialTest, EachBoardHasItsLinesAndItsHand) {
    Start();
    ExpectLines({"Tutorial_A11", "Tutorial_A12"});
    EXPECT_TRUE(HandAppears());
    driver().Down(0, {400, 1300});
    EXPECT_FALSE(HandAppears());
    driver().Up(0, {400, 1300});

    player().Solve();
    ExpectLines({"Tutorial_A21", "Tutorial_A22"});
    EXPECT_TRUE(HandAppears());

    player().Solve();
    ExpectLines({"Tutorial_A31", "Tutorial_A32"});
    EXPECT_FALSE(HandAppears());

    player().Solve();
    ExpectLines({"Tutorial_A41", "Tutorial_A42"});
    EXPECT_TRUE(HandAppears());
    const int red = tower(0).colorId == TowerColorId::Red0 ? 0 : 1;
    EXPECT_EQ(tower(red).state, TowerState::Rest);
    player().Raise(red);
    ExpectLines({"Tutorial_A43"});
    EXPECT_FALSE(HandAppears());

    // Two of this board's lines are hidden already when the restart hides them again.
    ChooseInGameMenu("[Button_Restart]");
    ExpectLines({"Tutorial_A11", "Tutorial_A12"});
    ChooseInGameMenu("[Button_MainMenu]");
    player().Tap("Banner.Normal");
    ExpectLines({});
    EXPECT_FALSE(HandAppears());
}

TEST_F(TutorialTest, TheRaiseTutorialsHandLeavesWithIt) {
    Play({.position = {GameMode::Raise, 9, 0}});
    ChooseInGameMenu("[Button_HowToPlay]");
    EXPECT_EQ(SharedData::currentLevel.gameMode, GameMode::TutorialRaise);
    EXPECT_TRUE(HandAppears());

    FinishLevel();
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{GameMode::Raise, 9, 0}));
    EXPECT_FALSE(HandAppears());
}

TEST_F(TutorialTest, TheSwipeIsShownUntilTheBoardIsTurned) {
    Play({.position = {GameMode::Normal, 2, 0}, .knowsTheGame = false});
    EXPECT_FALSE(HandAppears());
    player().Solve();
    player().Settle();
    EXPECT_TRUE(HandAppears());
    player().TurnBoard();
    EXPECT_FALSE(HandAppears());
}

}  // namespace
}  // namespace lumbrel
