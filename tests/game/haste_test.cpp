// A player who does not wait for one thing to end before beginning the next.

#include "flow/gameplay/gameplay_state_flow.h"
#include "game/game_fixture.h"
#include "puzzle/view/board/board_position.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_view.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

class Haste : public GameTest {
protected:
    void TapInOneFrame(std::initializer_list<Vec2> points) {
        // All presses and releases are queued before the single step, so the game meets them in
        // one frame.
        for (const Vec2 point : points) {
            driver().Down(0, point);
            driver().Up(0, point);
        }
        driver().Step();
    }

    void PressBack() {
        driver().Back();
        driver().Step();
    }
};

TEST_F(Haste, OfTwoButtonsThatLeaveAScreenOnlyTheFirstActs) {
    Start(SavedGame{});
    // Both places are found before the first press, since FindButton lets the game run while it
    // waits.
    TapInOneFrame({FindButton("OptionsButton"), FindButton("Banner.Hard")});
    player().Settle();
    player().Back();
    player().Tap("Banner.Normal");

    TapInOneFrame({FindButton("GameMenuButton"), FindButton("SkinsButton")});
    player().Settle();
    EXPECT_EQ(popupName(), "GameMenu");
    EXPECT_FALSE(UIController::instance->atSkinShop());
}

TEST_F(Haste, TheBoardFindsItsPlaceIfTheWindowTurnsOnItsWay) {
    Play();
    player().Tap("SkinsButton");
    // Only one frame passes before the resize, so the board is still on its way back from the
    // shop.
    PressBack();
    driver().Resize({1472, 828});
    player().Settle();
    const auto& position = *BoardView::instance->object().GetInParents<BoardPosition>();
    EXPECT_NEAR(position.deltaYBetweenGameplayAndCurrent(), 0, 0.1f);
}

TEST_F(Haste, AHintWaitsBehindTheMainMenuAndThenWins) {
    Play({.position = {GameMode::Normal, 1, 0}});
    GameplayStateFlow::instance->TryApplyHint();
    PressBack();
    player().WaitUntil("one tower is left",
                       [] { return SharedData::numRestTowers == SharedData::totalTowers - 1; });
    player().Back();
    ASSERT_EQ(UIController::instance->state(), UIController::State::MainMenu);
    // The hint has laid one tower, but the level must not move on behind the main menu; it does so
    // only after the banner is tapped.
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{GameMode::Normal, 1, 0}));

    player().Tap("Banner.Normal");
    EXPECT_GT(SharedData::currentLevel, (ModeProgress{GameMode::Normal, 1, 0}));
}

TEST_F(Haste, APopupThatComesAndGoesWhileTheGameMenuClosesLeavesTheBoardTurnable) {
    frameRate = 144;
    Play({.position = {GameMode::Normal, 7, 0}, .hints = 0});
    // With no hints left and no network, the hint button brings up a popup that has a continue
    // button.
    driver().SetNetwork(false);
    player().Tap("GameMenuButton");
    // Each tap has a frame of its own, and nothing settles in between, so the popup opens and
    // closes while the menu is still going.
    TapInOneFrame({FindButton("[Button_Back]")});
    TapInOneFrame({FindButton("HintButton")});
    TapInOneFrame({FindButton("[Button_Continue]")});
    player().Settle();
    EXPECT_EQ(popupName(), "");
    EXPECT_EQ(BoardRotation::instance->mode, BoardRotation::Mode::Input);
}

}  // namespace
}  // namespace lumbrel
