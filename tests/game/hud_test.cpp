/*
 * Checks the buttons, labels and signs shown round the board during play. The tests start on a
 * saved position, change the game by taps or by writing its shared state, let a set time pass, and
 * then read the probe or the scene's own objects. Much of what they check fades or moves, so the
 * waits are part of each check: a longer or shorter one would look at another moment.
 */
#include "engine/os/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/game_fixture.h"
#include "ui/hud/ui_elements_visible_controller.h"
#include "ui/widgets/default_button.h"

namespace lumbrel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;
using Element = UIElementsVisibleController::Element;
using Reason = UIElementsVisibleController::Reason;

class HudTest : public GameTest {
protected:
    static constexpr ModeProgress kLevel{GameMode::Normal, 12, 0};

    // Both names have to exist in the gameplay UI, since each lookup is used without a check.
    static RectTransform& Part(std::string_view of, std::string_view name) {
        return *Scene::Find("GameplayUI")->Find(of)->Find(name)->asRect();
    }

    void TiltBoard() {
        player().Drag({250, 1450}, {250, 2500}, 0.5f);
        player().Wait(1);
    }

    // The widest that a part swings about the view axis within a time.
    float Swing(const SceneObject& part, float seconds) {
        float widest = 0;
        // This moves the game on as well as measuring it: at 60 frames a second, 4 seconds make
        // 240 steps. Two calls in a row therefore look at successive stretches of time.
        for (int frame = 0; frame < seconds * frameRate; ++frame) {
            driver().Step();
            widest = std::max(widest, Angle(part.TransformDirection(kRight), kRight));
        }
        return widest;
    }
};

TEST_F(HudTest, ButtonsShowWhileTheyAreOfUseAndNoReasonHoldsThem) {
    Play({.position = kLevel});
    EXPECT_THAT(buttonNames(), UnorderedElementsAre("GameMenuButton", "HintButton", "SkinsButton"));
    LayFirstTower();
    player().Tap("UndoButton");
    EXPECT_THAT(buttonNames(), Not(Contains("UndoButton")));

    // This reason is not lifted when the game menu closes, so the hint button stays away while the
    // skins button comes back.
    UIElementsVisibleController::instance->HideElement(Element::HintButton, Reason::NeverShow);
    player().Back();
    EXPECT_EQ(popupName(), "GameMenu");
    EXPECT_THAT(buttonNames(), Not(Contains("SkinsButton")));
    player().Tap("[Button_Back]");
    EXPECT_THAT(buttonNames(), UnorderedElementsAre("GameMenuButton", "SkinsButton"));
}

TEST_F(HudTest, ButtonsAreNamedBrieflyAndOnlyWhileTheBoardIsUntouched) {
    Play({.position = {GameMode::Moves, 12, 0}});
    EXPECT_THAT(labelTexts(), IsSupersetOf({"Menu", "Skins", "MOVES"}));
    EXPECT_THAT(labelTexts(), Not(Contains("Hint"))) << "the Moves mode has no hints";
    player().Wait(2.5f);
    EXPECT_THAT(labelTexts(), Not(Contains("Menu")));

    LayFirstTower();
    // Even when asked for, the labels stay hidden once a tower has been laid.
    UIElementsVisibleController::instance->ShowTemporaryLabels(Reason::MainMenu);
    player().Wait(0.2f);
    EXPECT_THAT(labelTexts(), Not(Contains("Menu")));
}

// Each choice is saved as it is made, as the options are.
TEST_F(HudTest, ThePadlockHoldsATiltedViewAndGivesItUpOnTheSecondTap) {
    // ToString gives JSON text, so a string keeps its quotes and the lock reads as 1 or 0.
    const auto saved = [](std::string_view key) { return SavedPreferences()[key].ToString(); };
    Play({.position = kLevel});
    TiltBoard();
    EXPECT_EQ(saved("CameraViewType"), R"("TopView")");
    player().Tap("LockViewButton");
    EXPECT_TRUE(SharedData::isCameraViewLocked);
    EXPECT_NE(SharedData::cameraViewType, CameraViewType::DefaultView);
    EXPECT_EQ(saved("IsLockedView"), "1");

    player().Tap("LockViewButton");
    player().Wait(1);
    EXPECT_EQ(SharedData::cameraViewType, CameraViewType::DefaultView);
    EXPECT_EQ(saved("IsLockedView"), "0");
    EXPECT_EQ(saved("CameraViewType"), R"("DefaultView")");
    EXPECT_THAT(buttonNames(), Not(Contains("LockViewButton")));
    TiltBoard();
    EXPECT_THAT(buttonNames(), Contains("LockViewButton"));
}

TEST_F(HudTest, WithoutCreditsTheHintButtonOffersAVideoAndShakesOnceThePlayerIsStuck) {
    Play({.position = kLevel, .hints = 7});
    EXPECT_THAT(labelTexts(), Contains("7"));
    // Spending all that came in leaves none of the 7 hints.
    SharedData::skipsExpense = SharedData::skipsIncome;
    player().Wait(8);
    EXPECT_THAT(labelTexts(), Not(Contains("7")));

    const RectTransform& sign = Part("HintButton", "AdSign");
    EXPECT_TRUE(sign.active());
    EXPECT_EQ(sign.Get<Image>()->alpha(), 1);
    // The order matters, as each call runs the game for 4 more seconds: the sign is still in the
    // first stretch after the 8 second wait and has to shake in the second.
    EXPECT_EQ(Swing(sign, 4), 0);
    EXPECT_GT(Swing(sign, 4), 5);
}

// The video comes over the network, so offline there is none to offer.
TEST_F(HudTest, TheHintButtonsAdvertSignFollowsTheNetwork) {
    Play({.position = kLevel, .hints = 0});
    const Image& sign = *Part("HintButton", "AdSign").Get<Image>();
    player().Wait(1);
    // The offline checks below mean something only if the sign was fully shown to begin with.
    ASSERT_EQ(sign.alpha(), 1);

    driver().SetNetwork(false);
    player().Wait(0.5f);
    EXPECT_LT(sign.alpha(), 1);
    player().Wait(10);  // past the next background load
    EXPECT_LT(sign.alpha(), 1);

    driver().SetNetwork(true);
    player().Wait(0.5f);
    EXPECT_EQ(sign.alpha(), 1);
}

TEST_F(HudTest, TheCounterShowsANewTotalInGroupsOfThreeAndFades) {
    Play({.position = {GameMode::Normal, 10, 0}, .crystals = 1'234'566});
    // 1,234,566 and one more make the total that the label has to show; it is there after 1 second
    // and gone after 1.6.
    ++SharedData::crystalsIncome;
    player().Wait(1);
    EXPECT_THAT(labelTexts(), Contains("1 234 567"));
    player().Wait(0.6f);
    EXPECT_THAT(labelTexts(), Not(Contains("1 234 567")));
}

TEST_F(HudTest, TheMenuButtonCallsForAttentionUntilTheMainMenuIsFound) {
    Play({.position = kLevel});
    // The reference stays on the live object, so each pass reads the alpha of that moment.
    const CanvasGroup& sign = *Part("GameMenuButton", "Attention").Get<CanvasGroup>();
    for (const bool isFound : {false, true}) {
        SharedData::mainMenuFound = isFound;
        player().Wait(0.5f);
        EXPECT_EQ(sign.alpha, isFound ? 0 : 1);
    }
}

TEST_F(HudTest, NothingOverlapsOrLeavesTheScreenInAnyShape) {
    Play({.position = kLevel});
    // Laying a tower brings the undo button and tilting the board brings the padlock, so that the
    // fullest set of buttons is laid out.
    LayFirstTower();
    TiltBoard();
    for (const Vec2i size : {Vec2i(1080, 2340), Vec2i(1, 1), Vec2i(1472, 828), Vec2i(1536, 2048),
                             Vec2i(801, 800), Vec2i(450, 800)}) {
        driver().Resize(size);
        driver().Step(2);
        // Nothing can fit into one pixel; the size is there so that the next shape has to recover
        // from it.
        if (size.x == 1) continue;

        std::vector<const RectTransform*> parts{&Part("TopPanel", "Level"), &Part("TopPanel", "Star")};
        for (const DefaultButton* button : DefaultButton::activeButtons())
            parts.push_back(&button->rectTransform());
        // The level, the star and five buttons: menu, hint, skins, undo and padlock. A missing one
        // would otherwise pass unnoticed.
        ASSERT_EQ(parts.size(), 7u);
        for (const RectTransform* part : parts) {
            const Rect box = part->worldRect();
            EXPECT_TRUE(Screen::safeArea().Contains(box.min) && Screen::safeArea().Contains(box.max))
                << part->name;
            for (const RectTransform* other : parts) {
                // Comparing the pointers keeps a part from being tested against itself.
                EXPECT_TRUE(part == other || !box.Overlaps(other->worldRect()))
                    << part->name << " and " << other->name << " at " << size.x;
            }
        }
    }
}

}  // namespace
}  // namespace lumbrel
