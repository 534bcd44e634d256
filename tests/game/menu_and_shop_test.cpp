// The main menu, the way between it and play, and the skins shop.

#include <fmt/core.h>

#include <map>

#include "core/local_save.h"
#include "engine/os/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/game_fixture.h"
#include "puzzle/view/board/board_viewport_rect.h"
#include "ui/popups/popup_type.h"
#include "ui/popups/ui_buttons_listener.h"
#include "ui/shop/page_indicators.h"
#include "ui/shop/skin_shop_item.h"
#include "ui/shop/skins_button.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

using testing::Contains;
using testing::Not;

// In screen pixels, from the bottom left.
Rect PlaceOf(std::string_view name, std::string_view part = {}) {
    // Without a part the object itself is measured. The names have to exist in the scene, as
    // neither lookup is checked.
    SceneObject* const object = Scene::Find(name);
    return (part.empty() ? object : object->Find(part))->asRect()->worldRect();
}

// Starts from the main menu or returns to it, and compares where its parts lie once they are
// still.
class MenuTest : public GameTest {
protected:
    void ReturnToMenu() {
        player().Tap("GameMenuButton");
        player().Tap("[Button_MainMenu]");
    }

    // Every banner's looks lie on it, under one another between the logo and the buttons.
    static void ExpectMenuAtRest() {
        // Heights count up from the bottom of the screen, so this limit sinks from the logo's
        // lower edge to that of each banner in turn, and the next part has to end below it.
        float above = PlaceOf("MainMenu", "Logo").min.y;
        EXPECT_LT(PlaceOf("MainMenu", "Logo").max.y, Screen::height());
        for (const char* banner : {"Banner.Normal", "Banner.Hard", "Banner.Raise", "Banner.Moves"}) {
            SCOPED_TRACE(banner);
            const Rect place = PlaceOf(banner), looks = PlaceOf(banner, "Layout");
            // Adding the distances of both corners catches a wrong size as well as a wrong place;
            // together they may be off by less than a pixel.
            EXPECT_LT(glm::distance(looks.min, place.min) + glm::distance(looks.max, place.max), 1);
            EXPECT_LT(place.max.y, above);
            EXPECT_THAT(buttonNames(), Contains(banner));
            above = place.min.y;
        }
        EXPECT_LT(PlaceOf("OptionsButton").max.y, above);
        EXPECT_GT(PlaceOf("OptionsButton").min.y, 0);
    }
};

TEST_F(MenuTest, EachBannerOpensItsModeAndTheMenuComesBackWholeAtAnySize) {
    Start(SavedGame{.position = {GameMode::Hard, 12, 0}});
    EXPECT_THAT(labelTexts(), Contains("12\u2009/\u20091500"));
    for (const auto& [mode, size] : {std::pair(GameMode::Normal, Vec2i(1472, 828)),
                                     {GameMode::Hard, {1080, 2340}},
                                     {GameMode::Raise, {1536, 2048}},
                                     {GameMode::Moves, {450, 800}}}) {
        player().Tap(fmt::format("Banner.{}", Name(mode)));
        EXPECT_EQ(ui().state(), UIController::State::Gameplay);
        // A mode may open on the tutorial in place of a level of its own.
        EXPECT_TRUE(SharedData::currentLevel.gameMode == mode || SharedData::isTutorial());
        // The window changes while the menu is away, so the menu has to come back laid out for a
        // size it was not left in.
        driver().Resize(size);
        player().Settle();
        ReturnToMenu();
        ExpectMenuAtRest();
    }
}

TEST_F(MenuTest, ABoardIsKeptUnlessTheModeHasGoneFurther) {
    Play({.position = {GameMode::Hard, 12, 0}});
    LayFirstTower();
    ReturnToMenu();
    player().Tap("Banner.Hard");
    // The tower laid before leaving still rests, so the banner went back to the same board and did
    // not load it again.
    EXPECT_EQ(tower(0).state, TowerState::Rest);

    ReturnToMenu();
    // As when a better saved game arrives from the cloud.
    SharedData::progress.Set({GameMode::Hard, 21, 0});
    player().Tap("Banner.Hard");
    // Progress at level 21 is ahead of the kept board at 12, so that board gives way to a new one
    // with its towers standing.
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{GameMode::Hard, 21, 0}));
    EXPECT_EQ(tower(0).state, TowerState::Stand);
}

TEST_F(MenuTest, AFinishedModeShowsItsTotalAndDoesNotStart) {
    Start(SavedGame{});
    // One past the last of the 500 levels, which means that the mode is finished; the label still
    // stops at 500.
    SharedData::progress.Set({GameMode::Moves, 501, 0});
    player().Settle();
    EXPECT_THAT(labelTexts(), Contains("500\u2009/\u2009500"));
    player().Tap("Banner.Moves");
    EXPECT_EQ(popupName(), "LastLevel");
    EXPECT_EQ(ui().state(), UIController::State::MainMenu);
}

TEST_F(MenuTest, ASecondTapAndAResizeDuringTheOpeningDoNoHarm) {
    Start(SavedGame{});
    // Both places are taken while the menu is at rest, before the first tap sets it moving. FlipY
    // is needed because world rectangles count from the bottom and taps from the top.
    const Vec2 normal = FlipY(PlaceOf("Banner.Normal").center()),
               hard = FlipY(PlaceOf("Banner.Hard").center());
    player().TapAt(normal);
    // A second finger, so this tap is separate from the one that opened the first banner.
    driver().Down(1, hard);
    driver().Up(1, hard);
    // Ten frames leave the opening under way when the window changes.
    driver().Step(10);
    driver().Resize({1472, 828});
    player().Settle();
    EXPECT_EQ(SharedData::currentLevel.gameMode, GameMode::Normal);
    ReturnToMenu();
    ExpectMenuAtRest();
}

TEST_F(MenuTest, OnlyTheFirstBannerTappedDuringTheReturnOpens) {
    Play();
    player().Back();
    player().TapAt(FlipY(PlaceOf("[Button_MainMenu]").center()));
    // Long enough for the return to begin, but not to end.
    player().Wait(0.15f);
    for (const char* banner : {"Banner.Raise", "Banner.Hard"})
        player().TapAt(FlipY(PlaceOf(banner).center()));
    player().Settle();
    EXPECT_TRUE(ui().atPlainGameplay());
    EXPECT_EQ(SharedData::currentLevel.gameMode, GameMode::Raise);
}

// The pictures have no direction either: they keep the light on the side where the logo has it.
TEST_F(MenuTest, ArabicMirrorsTheBannersButNotTheirTextsAndPictures) {
    // The locale is read when the game starts, so it has to be set before Play.
    options.locale = "ar_EG";
    Play();
    ReturnToMenu();
    ExpectMenuAtRest();
    EXPECT_GT(PlaceOf("Banner.Normal", "Icon").min.x, PlaceOf("Banner.Normal", "Name").max.x);
    EXPECT_LT(PlaceOf("Banner.Normal", "Board").max.x, Screen::width() / 2);
    // A positive horizontal scale in the world means that the mirroring of the banner has been
    // undone for this part.
    for (const char* part : {"Name", "Picture"})
        EXPECT_GT(Scene::Find("Banner.Normal")->Find(part)->worldScale().x, 0) << part;
    EXPECT_LT(PlaceOf("Banner.Normal", "Picture").max.x, Screen::width() / 2);
}

TEST_F(MenuTest, TheListIsWhereItWasLeftInAnEarlierRun) {
    // Set before the fork, so the earlier run and the later one both get this window.
    options.size = {800, 801};
    InAnEarlierRun([this] {
        Start(SavedGame{});
        // The finger moves up by 300, which scrolls the list towards its lower end; the wait then
        // lets it come to rest before the banner is tapped.
        player().Drag({400, 500}, {400, 200});
        player().Wait(2);
        player().Tap("Banner.Normal");
    });
    // The saved game given in the child did not change this process's options, so this start has
    // only the data folder to go by.
    Start();
    // The column's lower edge meets the lower edge of its frame, and its upper edge is out of
    // sight above: the list is at its end, not at its start.
    EXPECT_NEAR(PlaceOf("Modes", "Column").min.y, PlaceOf("Modes").min.y, 1);
    EXPECT_GT(PlaceOf("Modes", "Column").max.y, PlaceOf("Modes").max.y + 20);
}

// Works on the skins shop: its two pages of cells, the card they lie on, and the board that makes
// room for it.
class ShopTest : public GameTest {
protected:
    static bool IsSelected(std::string_view cell) {
        // The selection frame is one object that moves from cell to cell, so a cell is selected
        // when the centres lie within a pixel of each other.
        return glm::distance(PlaceOf("SkinsShop", "Selection").center(), PlaceOf(cell).center()) < 1;
    }
    static float AlphaOf(std::string_view arrow) {
        return Scene::Find(arrow)->Find("Arrow")->Get<Image>()->alpha();
    }
    // Round the outline and the towers' tops, in screen pixels from the bottom left.
    static Rect BoardOnScreen() {
        // The viewport is given as shares of the screen: an edge at 0.5 on a screen 828 wide is at
        // pixel 414.
        const Rect viewport = Scene::Find("BoardView")->Get<BoardViewportRect>()->rect();
        const Vec2 screen = Screen::size();
        return {viewport.min * screen, viewport.max * screen};
    }
};

TEST_F(ShopTest, ASkinIsPickedFromEitherPageAndTheFrameFollows) {
    Play({.skin = SkinId::Wood});
    player().Tap("SkinsButton");
    EXPECT_TRUE(IsSelected("Skin.Wood"));
    EXPECT_THAT(buttonNames(), Not(Contains("Skin.Animals")));
    EXPECT_LT(AlphaOf("ShopPreviousPage"), 0.01f);

    // The swipe starts on a cell on purpose, to show that it turns the page without picking that
    // skin.
    const Vec2 cell = FlipY(PlaceOf("Skin.Plaid").center());
    player().Drag(cell, cell - Vec2(450, 0));
    player().Wait(1.5f);
    EXPECT_EQ(LocalSave::currentSkin(), SkinId::Wood) << "a swipe is no pick";
    EXPECT_GT(AlphaOf("ShopPreviousPage"), 0.99f);
    EXPECT_LT(AlphaOf("ShopNextPage"), 0.01f);

    player().Tap("Skin.Animals");
    EXPECT_EQ(LocalSave::currentSkin(), SkinId::Animals);
    EXPECT_EQ(SavedPreferences()["Skin"].text(), "Animals") << "a pick is saved at once";
    // With the file gone, its return would give away a needless save when the same skin is tapped
    // again.
    std::filesystem::remove(Files::dataFolder() / "preferences.json");
    player().Tap("Skin.Animals");
    EXPECT_FALSE(std::filesystem::exists(Files::dataFolder() / "preferences.json")) << "the same pick again";
    player().Tap("ShopPreviousPage");
    player().Wait(1);
    // The selection follows the skin to the other page, even when the first page is in view.
    EXPECT_TRUE(IsSelected("Skin.Animals"));
    EXPECT_THAT(buttonNames(), Contains("Skin.Wood"));
}

TEST_F(ShopTest, ItClosesByItsButtonTheBackKeyAndATapOnTheBoard) {
    Play();
    const std::function<void()> waysOut[] = {[this] { player().Tap("ShopContinue"); },
                                             [this] { player().Back(); },
                                             [this] {
                                                 player().TapAt({414, 300});
                                             }};
    // Each way out has to leave the game in plain play, since the next round opens the shop again
    // from there.
    for (const auto& close : waysOut) {
        player().Tap("SkinsButton");
        ASSERT_TRUE(ui().atSkinShop());
        close();
        player().Settle();
        EXPECT_TRUE(ui().atPlainGameplay());
    }
}

TEST_F(ShopTest, ItsButtonsAreStillLargeEnoughForAThumbOnATablet) {
    options.size = {828, 1104};
    Play();
    player().Tap("SkinsButton");
    for (const Rect reach :
         {PlaceOf("ShopContinue", "Reach"), PlaceOf("ShopNextPage", "Reach"), PlaceOf("Skin.Wood")}) {
        // The shorter side decides, so a wide but flat button does not pass.
        EXPECT_GE(std::min(reach.width(), reach.height()), 88);
    }
    // Subtracting before the flip goes down the screen. 43 below the centre is just within half of
    // the required 88, so a tap at the edge of the reach has to work too.
    player().TapAt(FlipY(PlaceOf("ShopContinue").center() - Vec2(0, 43)));
    player().Settle();
    EXPECT_FALSE(ui().atSkinShop());
}

TEST_F(ShopTest, InArabicThePagesRunFromTheRightAndSoDoArrowsAndSwipes) {
    options.locale = "ar_EG";
    Play();
    player().Tap("SkinsButton");
    EXPECT_LT(PlaceOf("ShopNextPage").center().x, PlaceOf("Skin.Default").min.x);
    EXPECT_GT(PlaceOf("Skin.Default").center().x, Screen::width() / 2.0f) << "the first cell is at the right";
    // The first column of the matrix is where the picture's own right points in the world; a
    // negative x would mean a mirrored picture.
    EXPECT_GT(Scene::Find("Skin.Default")->Find("Icon")->localToWorld()[0].x, 0) << "pictures stay as drawn";

    const Vec2 cell = FlipY(PlaceOf("Skin.Plaid").center());
    // The opposite of the swipe used for languages that run from the left: moving the finger right
    // brings the next page.
    player().Drag(cell, cell + Vec2(450, 0));
    player().Wait(1.5f);
    EXPECT_THAT(buttonNames(), Contains("Skin.Animals"));
    EXPECT_GT(AlphaOf("ShopPreviousPage"), 0.99f);
    EXPECT_GT(PlaceOf("ShopPreviousPage").center().x, PlaceOf("Skin.Animals").max.x);
}

// Phones and tablets, both ways up. A thumb is as large either way up, so sizes are measured against the
// screen's short side, taken as 828 units as in portrait.
TEST_F(ShopTest, EachPageLaysEvenRowsOfThumbSizedCellsOnTheCardAndClearOfTheBoardAtAnyShape) {
    // An arrow's picture leaves a wide margin round its ink: this share of its width, round the middle.
    constexpr float kArrowInk = 0.5f;
    const auto inside = [](const Rect& room, const Rect& part, float share = 1) {
        // The part is shrunk round its centre before its corners are tested: an arrow 80 wide with
        // a share of 0.5 counts only 20 to either side.
        const Vec2 half = part.size() * share / 2.0f;
        return room.Contains(part.center() - half) && room.Contains(part.center() + half);
    };
    Play();
    player().Tap("SkinsButton");
    for (const Vec2i size : {Vec2i(828, 1472), {1472, 828}, {1080, 2340}, {1536, 2048}, {2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        driver().Resize(size);
        player().Wait(2);  // until the board has found its size
        SceneObject& shop = *Scene::Find("SkinsShop");
        const Rect screen{Vec2(0), Vec2(size)}, card = PlaceOf("SkinsShop", "Card");
        std::vector<Rect> onTheCard;
        // Starts above any size, so the first cell replaces it.
        float smallestCell = INFINITY;
        for (const SceneObject* page : shop.Find("Pages")->children()) {
            std::map<int, int> cellsInRow;  // by the height of the row, in pixels
            page->ForEachInTree<SkinShopItem>([&](const SkinShopItem& cell) {
                const Rect place = cell.rectTransform().worldRect();
                // Rounding puts cells whose centres differ by a tiny fraction into the same row.
                ++cellsInRow[RoundToInt(place.center().y)];
                smallestCell = std::min({smallestCell, place.width(), place.height()});
                // Row counts and cell sizes are checked for every page, but only the first page's
                // cells have to lie on the card.
                if (page == shop.Find("Pages")->children().front()) onTheCard.push_back(place);
            });
            std::vector<int> rows;
            for (const auto& [y, count] : cellsInRow) rows.push_back(count);
            // Three rows of five on each page; a cell out of line would form a row of its own and
            // change the list.
            EXPECT_EQ(rows, std::vector({5, 5, 5}));
        }
        // Scales to a short side of 828: on 1080 x 2340 a cell needs about 115 pixels, since 115 /
        // 1080 * 828 is just over 88.
        EXPECT_GE(smallestCell / std::min(size.x, size.y) * 828, 88);

        shop.ForEachInTree<SkinsPageDot>(
            [&](const SkinsPageDot& dot) { onTheCard.push_back(dot.rectTransform().worldRect()); });
        onTheCard.push_back(PlaceOf("ShopContinue"));
        for (const Rect& part : onTheCard) EXPECT_TRUE(inside(screen, part) && inside(card, part));
        for (const char* arrow : {"ShopPreviousPage", "ShopNextPage"}) {
            const Rect ink = PlaceOf(arrow, "Arrow");
            EXPECT_TRUE(inside(screen, ink, kArrowInk) && inside(card, ink, kArrowInk)) << arrow;
        }

        // Again shares of the screen, multiplied by the window's size before they are compared
        // with the card in pixels.
        const Rect board = Scene::Find("BoardView")->Get<BoardViewportRect>()->rect();
        // Only a window wider than it is high has to keep the card and the board apart here.
        if (size.x > size.y) {
            EXPECT_FALSE(card.Overlaps({board.min * Vec2(size), board.max * Vec2(size)}))
                << "the board is beside it";
        }
    }
}

// On a nearly square window the card would leave the board too narrow a room beside it, and lies under it.
TEST_F(ShopTest, TheBoardKeepsAtLeastHalfItsWidthWithTheShopOpen) {
    Play({.position = {GameMode::Normal, 6, 0}});
    for (const Vec2i size : {Vec2i(801, 800), {840, 800}, {1024, 768}, {1472, 828}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        driver().Resize(size);
        player().Wait(2);
        // Measured afresh at each size while the shop is shut, which is why the round ends by
        // closing it.
        const float shut = BoardOnScreen().width();
        player().Tap("SkinsButton");
        player().Wait(2);
        EXPECT_GE(BoardOnScreen().width(), shut / 2);
        player().Back();
    }
}

// The card is half transparent as it comes and goes, and the towers must not show through it.
TEST_F(ShopTest, TheCardAndTheBoardNeverCrossAsTheShopOpensAndCloses) {
    constexpr int kFrames = 90;  // the board's size is still settling when the shop is in
    Play({.position = {GameMode::Normal, 6, 0}});
    SceneObject& shop = *Scene::Find("SkinsShop");
    // A reference, so that each frame below sees the alpha as it is then.
    const float& alpha = shop.Get<CanvasGroup>()->alpha;
    for (const Vec2i size :
         {Vec2i(828, 1472), {1472, 828}, {1024, 768}, {800, 801}, {801, 800}, {840, 800}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        driver().Resize(size);
        player().Wait(2);
        // Steps through a transition and notes the frames in which the visible card overlaps the
        // board. Gathering their numbers, rather than stopping at the first, lets a failure show
        // when and for how long the two crossed.
        const auto expectApart = [&](std::string_view way) {
            std::vector<int> crossed;
            for (int frame = 0; frame < kFrames; ++frame) {
                driver().Step();
                // A shop that is switched off or wholly transparent may lie over the board, as
                // nobody sees it.
                const bool isShown = shop.isActiveInHierarchy() && alpha > 0;
                const bool crosses = isShown && PlaceOf("SkinsShop", "Card").Overlaps(BoardOnScreen());
                if (crosses) crossed.push_back(frame);
            }
            EXPECT_THAT(crossed, testing::IsEmpty()) << "frames while " << way;
        };
        player().TapAt(FlipY(PlaceOf("SkinsButton").center()));
        expectApart("opening");
        EXPECT_TRUE(ui().atSkinShop());
        // The driver's own call leaves the stepping to expectApart, so the closing is watched from
        // its first frame.
        driver().Back();
        expectApart("closing");
        EXPECT_TRUE(ui().atPlainGameplay());
    }
}

TEST_F(ShopTest, TheButtonCallsForAttentionUntilTheShopIsFoundAndShowsCrystalsBriefly) {
    Play({.crystals = 731, .knowsTheGame = false});
    SceneObject& button = *Scene::Find("SkinsButton");
    const float& sign = button.Find("Attention")->Get<CanvasGroup>()->alpha;
    player().Wait(2);
    EXPECT_EQ(sign, 1);
    player().Tap("SkinsButton");
    player().Back();
    // Opening the shop once is enough: the sign is gone as soon as the player is back.
    EXPECT_EQ(sign, 0);

    player().Wait(2);
    // Stands for a crystal reaching the button; the total has to show 1 second later and be gone
    // after 3.
    button.Get<SkinsButton>()->OnCrystalParticleAdded();
    player().Wait(1);
    EXPECT_THAT(labelTexts(), Contains("731"));
    player().Wait(2);
    EXPECT_THAT(labelTexts(), Not(Contains("731")));
}

TEST_F(ShopTest, APressThatCannotOpenTheShopDoesNotCountAsFindingIt) {
    Play({.knowsTheGame = false});
    ui().ShowPopup(PopupType::GameMenu);
    // The skins button is hidden under the game menu, so the press is made by calling its handler
    // directly.
    UIButtonsListener::OnSkinsShopClick();
    player().Settle();
    EXPECT_FALSE(ui().atSkinShop());
    // The flag that quiets the button's sign may be set only when the shop does open, as it does
    // after the popup is closed.
    EXPECT_FALSE(SharedData::skinsShopFound);

    player().Tap("[Button_Back]");
    player().Tap("SkinsButton");
    EXPECT_TRUE(SharedData::skinsShopFound);
}

}  // namespace
}  // namespace lumbrel
