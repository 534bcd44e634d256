/*
 * Plays the game through simulated taps, back presses and waits, then checks which popup shows,
 * what its buttons and labels say and what the game state has become. Most tests start a level
 * with Play, open popups by tapping named buttons, and let animations settle before they look.
 * Presses in the middle of an animation go through TapAtOnce, which does not wait for what
 * follows, or straight to the UI controller and the button listener. Layout that depends on the
 * reading direction is checked by a parameterised fixture, once in English and once in Arabic.
 */
#include "core/local_save.h"
#include "core/text/locale.h"
#include "engine/os/screen.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local/local_sdks.h"
#include "engine/ui/canvas.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "game/game_fixture.h"
#include "puzzle/view/board/board_view.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popups_builder.h"
#include "ui/popups/ui_buttons_listener.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Popups : public GameTest {
protected:
    // As soon as the button can be reached, and without waiting for what follows.
    Vec2 TapAtOnce(std::string_view name) {
        // The point is handed back because the button may be gone by the next tap; the lost-moves
        // test aims its second tap relative to it.
        const Vec2 point = FindButton(name);
        player().TapAt(point);
        return point;
    }

    // An empty list opens the game menu and presses nothing in it.
    void Open(std::initializer_list<std::string_view> buttons) {
        player().Tap("GameMenuButton");
        TapThrough(buttons);
    }

    // Signed in, from the game menu; the cloud never answers the clearing.
    void ClearProgressWhileTheCloudIsSilent() {
        Open({"[Button_GooglePlay]"});
        // Signing in may leave another popup on top. Back is pressed only then, since in the game
        // menu itself it would leave for the main menu.
        if (popupName() != "GameMenu") player().Back();
        // Set after the sign-in, so that the silence meets the clearing and not the steps before
        // it.
        LocalSdks::shared().gameServices.outcomes.open = Outcome::NeverAnswer;
        TapThrough({"[Button_Options]", "[Button_More]", "[Button_ClearProgress]", "[Button_Yes]"});
    }
};

// What shows a way or an order follows the reading direction of the language; other pictures stay as drawn.
class ReadingWay : public Popups, public testing::WithParamInterface<const char*> {
protected:
    ReadingWay() { options.locale = GetParam(); }

    // Multiplying by this turns a left-to-right expectation round: with Yes at 300 and No at 100
    // the difference is 200, in Arabic the places swap and it is -200, and the product is 200 both
    // times.
    static float Way() { return Locale::isRightAlignLanguage() ? -1 : 1; }
    // 1 when a button's picture shows as drawn, -1 when mirrored.
    static float Facing(std::string_view screen, std::string_view button, std::string_view disc = "Image") {
        // The screen, the button, the disc and a direct child named Glyph must all exist, for each
        // result is used at once.
        const SceneObject* const face = Scene::Find(screen)->Find(button)->Find(disc);
        const auto glyph = std::ranges::find(face->children(), "Glyph", &SceneObject::name);
        // The first column of the matrix is where the local x axis points in the world, so a
        // mirroring by the glyph or by any of its parents shows here: a horizontal scale of -0.5
        // gives -1.
        return glm::sign((*glyph)->localToWorld()[0].x);
    }

    // The button must be showing at the moment of the call, as the list holds what the probe finds
    // now.
    static float X(std::string_view button) {
        const std::vector<Probe::Button> buttons = Probe::Buttons();
        return std::ranges::find(buttons, button, &Probe::Button::name)->at.x;
    }
};

TEST_P(ReadingWay, BackPointsTheWayBackAndAnswersBeginWhereReadingDoes) {
    Play({.position = {GameMode::Normal, 7, 0}});
    player().Lay(0, tower(0).inititalRestDirection);
    player().Settle();
    ASSERT_THAT(buttonNames(), Contains("UndoButton"));
    EXPECT_EQ(Facing("MainCanvas", "UndoButton", "Content"), Way())
        << "the arrow of Undo is drawn pointing left";

    Open({"[Button_Options]"});
    EXPECT_EQ(Facing("Popups", "[Button_Back]"), Way()) << "the arrow of Back is drawn pointing left";
    // The same in both languages, which shows that single pictures are mirrored and not the popup
    // as a whole.
    EXPECT_EQ(Facing("Popups", "[Button_More]"), 1);

    TapThrough({"[Button_More]", "[Button_ClearProgress]"});
    EXPECT_GT(Way() * (X("[Button_Yes]") - X("[Button_No]")), 0) << "No comes first";

    TapThrough({"[Button_No]", "[Button_Privacy]"});
    // Positive when Back is on the side where reading starts: on a width of 1000, Back at 100
    // gives 400 in English, and at 900 gives -400 times -1 in Arabic.
    EXPECT_GT(Way() * (Screen::width() / 2.0f - X("[Button_Back]")), 0)
        << "the way back is where reading starts";
    EXPECT_EQ(Facing("Privacy", "[Button_Back]", "Face"), Way());
}

INSTANTIATE_TEST_SUITE_P(, ReadingWay, testing::Values("en_US", "ar_EG"));

TEST(PopupCatalogue, RefusesATypeThatItDoesNotHave) {
    EXPECT_THROW(PopupsBuilder::Build(PopupType::Undefined), std::invalid_argument);
}

TEST_F(Popups, TheBackKeyWalksDownTheStackAndOnToTheMainMenu) {
    Play();
    Open({"[Button_Options]", "[Button_More]", "[Button_ClearProgress]"});
    EXPECT_THAT(buttonNames(), testing::UnorderedElementsAre("[Button_No]", "[Button_Yes]"));
    // Of the popups on this walk only the confirmation hides the board; each step of the loop
    // below finds it at full opacity again.
    EXPECT_EQ(BoardView::instance->opacity(), 0);

    // Each press uncovers the popup beneath. The empty name stands for no popup, and the press
    // that gets there also leaves the level.
    for (const char* below : {"MoreOptions", "Options", "GameMenu", ""}) {
        player().Back();
        EXPECT_EQ(popupName(), below);
        EXPECT_EQ(BoardView::instance->opacity(), 1);
    }
    EXPECT_EQ(ui().state(), UIController::State::MainMenu);
}

TEST_F(Popups, SettingsChangeInPlaceAndShowAgainAsTheyAre) {
    Play();
    Open({"[Button_Options]", "[Button_Sounds]", "[LangName]"});
    EXPECT_FALSE(LocalSave::soundOn());
    EXPECT_EQ(LocalSave::choosenLanguage(), Language::German);
    EXPECT_THAT(labelTexts(), IsSupersetOf({"Deutsch", "Zurück"}));
    EXPECT_EQ(ui().GetPopupButton(PopupButtonId::Sound)->spriteType(),
              PopupParameters::ButtonSprite::SoundOff);

    player().Tap("[Button_Credits]");
    EXPECT_TRUE(SharedData::creditsFound);
    // Changed while the credits are open, so the label must follow without the popup being opened
    // anew.
    Locale::SetLanguage(Language::English);
    EXPECT_THAT(labelTexts(), Contains("Thank you for playing!"));
    player().Back();
    // Asked for again after the credits have taken the popup's place, so the picture has to come
    // from the saved setting and not from the default.
    EXPECT_EQ(ui().GetPopupButton(PopupButtonId::Sound)->spriteType(),
              PopupParameters::ButtonSprite::SoundOff);
}

TEST_F(Popups, RequestsWaitTheirTurnAndOnlyTheLastKeepsItsCallbackAndTimeOut) {
    Play();
    std::vector<int> shown;
    // The open shop holds back the two requests that follow.
    player().Tap("SkinsButton");
    ui().ShowPopup(PopupType::RateUs, [&] { shown.push_back(1); });
    ui().ShowPopupWithTimeout(PopupType::PleaseWait, 3, [&] { shown.push_back(2); });
    // Longer than the timeout of 3, yet PleaseWait still shows after Back: its time starts when it
    // appears, not when it is asked for.
    player().Wait(4);
    EXPECT_EQ(popupName(), "");

    player().Back();
    EXPECT_EQ(popupName(), "PleaseWait");
    player().Wait(3);
    EXPECT_EQ(popupName(), "RateUs");
    // The last request shows first and RateUs comes up from beneath it, but without its callback,
    // which was lost when the later request came.
    EXPECT_THAT(shown, ElementsAre(2));
}

TEST_F(Popups, OnlyAForcedHideCutsIntoAnAnimation) {
    Play();
    ui().ShowPopup(PopupType::Credits, [] { ADD_FAILURE() << "It never finished opening"; });
    // Short enough to land in the opening animation, where a plain hide is refused with an error.
    player().Wait(0.2f);
    ui().HidePopup();
    EXPECT_THAT(driver().TakeErrors(), ElementsAre("Can't hide popup"));

    ui().ShowPopup(PopupType::RateUs);
    ui().ShowPopup(PopupType::Options);
    // One forced hide for each of the three popups asked for; no time passes between them, so each
    // cuts into whatever is under way.
    for (int i = 0; i < 3; ++i) ui().HidePopup(true);
    player().Settle();
    EXPECT_EQ(popupName(), "");
    EXPECT_EQ(BoardView::instance->opacity(), 1);
}

TEST_F(Popups, AButtonTakesEffectAsSoonAsItCanBePressed) {
    Play({.position = {GameMode::Hard, 12, 0}});
    LayFirstTower();
    // Taps the buttons in a row without settling in between, then settles once and gives the name
    // of the popup left on top.
    const auto hurry = [&](std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) TapAtOnce(button);
        player().Settle();
        return popupName();
    };

    EXPECT_EQ(hurry({"GameMenuButton", "[Button_Back]"}), "");
    EXPECT_EQ(hurry({"GameMenuButton", "[Button_Restart]"}), "");
    // An empty popup name would also follow from Back; the tower standing again proves that
    // Restart was taken.
    EXPECT_EQ(tower(0).state, TowerState::Stand);
    // Back keeps its place from one content to the next, and works all through the change.
    EXPECT_EQ(hurry({"GameMenuButton", "[Button_Options]", "[Button_Credits]", "[Button_Back]"}), "Options");
    EXPECT_EQ(
        hurry({"[Button_More]", "[Button_ClearProgress]", "[Button_No]", "[Button_Back]", "[Button_Back]"}),
        "GameMenu");
    // The game menu's own six; a button left over from an earlier content would add to the count.
    EXPECT_EQ(buttonNames().size(), 6u);
    EXPECT_EQ(BoardView::instance->opacity(), 1);
}

TEST_F(Popups, ButtonsOfAPopupThatClosesOrIsCoveredDoNothing) {
    Play();
    Open({});
    TapAtOnce("[Button_Back]");
    // Comes while the popup is still closing. Were the key not ignored, it would go on to the main
    // menu, as it does from a closed stack.
    player().Back();
    EXPECT_EQ(ui().state(), UIController::State::Gameplay);
    EXPECT_EQ(popupName(), "");

    TapAtOnce("GameMenuButton");
    TapAtOnce("[Button_Options]");
    // Here the key comes during the change to Options, and must neither undo the change nor close
    // the popup.
    player().Back();
    EXPECT_EQ(ui().state(), UIController::State::Gameplay);
    EXPECT_EQ(popupName(), "Options");
}

TEST_F(Popups, AWindowThatIsResizedLooksAsIfItHadOpenedAtThatSize) {
    const auto places = [] {
        std::vector<Vec2> points;
        for (const Probe::Button& button : Probe::Buttons()) points.push_back(button.at);
        return points;
    };
    Play();
    Open({});
    // The popup is open during the resize, then closed and opened at the same size. The places
    // must match exactly and in the same order.
    for (const Vec2i size : {Vec2i(1536, 2048), Vec2i(1472, 828), Vec2i(450, 800)}) {
        driver().Resize(size);
        player().Settle();
        const std::vector<Vec2> resized = places();
        player().Tap("[Button_Back]");
        Open({});
        EXPECT_EQ(resized, places()) << size.x;
    }
}

// The window closing is not drawn over the main menu coming in.
TEST_F(Popups, TheGameMenusButtonsAreGoneAsTheMainMenuComes) {
    Play();
    player().Tap("GameMenuButton");
    std::vector<std::string> buttons;
    for (const char* key : {"Button_Back", "Button_MainMenu", "Button_Options", "Button_GooglePlay",
                            "Button_HowToPlay", "Button_Restart"}) {
        buttons.push_back(Locale::GetString(key));
    }
    // Makes sure that the texts can be found at all, or their absence below would prove nothing.
    ASSERT_THAT(labelTexts(), IsSupersetOf(buttons));

    TapAtOnce("[Button_MainMenu]");
    ASSERT_EQ(ui().state(), UIController::State::MainMenu);
    // The check comes before the step, so the very frame of the tap is covered too.
    for (int frame = 0; frame < 0.4f * frameRate; ++frame) {
        EXPECT_THAT(labelTexts(), testing::Not(Contains(testing::AnyOfArray(buttons))))
            << "at frame " << frame;
        driver().Step();
    }
}

TEST_F(Popups, LeavingForTheMainMenuTakesEveryPopupAlong) {
    Play();
    Open({});
    // Lies over the game menu, so leaving has two popups to take along.
    ui().ShowPopup(PopupType::LastLevel);
    player().Tap("[Button_Continue]");
    EXPECT_EQ(ui().state(), UIController::State::MainMenu);
    EXPECT_EQ(popupName(), "");
}

TEST_F(Popups, TheFirstAnswerToLostMovesActsOnceAndCloses) {
    Play({.position = {GameMode::Moves, 3, 0}});
    // Laying one tower now spends the last move, which brings up the popup with [Free].
    SharedData::movesLeft = 1;
    player().Lay(0, tower(0).inititalRestDirection);
    const Vec2 free = TapAtOnce("[Free]");
    // Lands beside [Free] while the popup is closing. The full count of moves and the tower still
    // at rest show that nothing but [Free] acted.
    player().TapAt(free + Vec2(250, 0));
    player().Settle();
    EXPECT_EQ(popupName(), "");
    EXPECT_EQ(SharedData::movesLeft, SharedData::maxMoves);
    EXPECT_EQ(tower(0).state, TowerState::Rest);
}

TEST_F(Popups, TheGameMenuIsNotLeftUntilASolvedBoardIsCredited) {
    Play({.position = {GameMode::Raise, 3, 0}});
    player().Solve();
    // Between the solving and the crediting of the level; both ways out of the menu are tried in
    // this gap and must be refused.
    player().WaitUntil("the completion begins", [] { return flow().isCompletionPending(); });
    ui().ShowPopup(PopupType::GameMenu);
    UIButtonsListener::OnTutorialClick();
    UIButtonsListener::OnGameMenuMainMenuClick();
    player().Settle();
    EXPECT_EQ(popupName(), "GameMenu");
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{GameMode::Raise, 4, 0}));
}

// The press comes as the first tower falls.
TEST_F(Popups, AHintPressedWhileATowerMovesIsPlayedOnceTheTowersRest) {
    Play({.position = {GameMode::Normal, 7, 0}, .hints = 1});
    // Without a network the request for a video ends in NoInternet, which the second half looks
    // for.
    driver().SetNetwork(false);
    const auto pressAsATowerFalls = [&] {
        player().Lay(0, tower(0).inititalRestDirection);
        EXPECT_FALSE(flow().canApplyHint());
        UIButtonsListener::OnHintClick();
        EXPECT_EQ(flow().state(), GameplayStateFlow::State::Playing);
    };

    const ModeProgress begun = SharedData::currentLevel;
    pressAsATowerFalls();
    // A press alone costs nothing; the credit is spent when the hint is played, after the towers
    // rest.
    EXPECT_EQ(SharedData::totalSkips(), 1);
    player().Settle();
    EXPECT_EQ(SharedData::totalSkips(), 0);
    EXPECT_NE(SharedData::currentLevel, begun) << "the hint solves the board";

    // The solved level has given way to the next, and no credit is left. The popup waits for the
    // towers just as the hint did.
    pressAsATowerFalls();
    EXPECT_EQ(popupName(), "");
    player().Settle();
    EXPECT_EQ(popupName(), "NoInternet") << "with no credits left, a video is asked for";
}

TEST_F(Popups, AKeptHintIsDroppedByWhateverElseIsAskedMeanwhile) {
    Play({.position = {GameMode::Normal, 7, 0}, .hints = 1});
    const std::pair<const char*, std::function<void()>> meanwhile[] = {
        {"an undo", [] { UIButtonsListener::OnUndoClick(); }},
        {"the game menu",
         [this] {
             UIButtonsListener::OnGameMenuOpenClick();
             player().Tap("[Button_Back]");
         }},
        {"the shop",
         [this] {
             UIButtonsListener::OnSkinsShopClick();
             player().Tap("ShopContinue");
         }},
        {"a restart",
         [this] {
             UIButtonsListener::OnGameMenuOpenClick();
             player().Tap("[Button_Restart]");
         }},
        {"another move", [this] { player().Lay(1, tower(1).inititalRestDirection); }},
    };
    for (const auto& [what, ask] : meanwhile) {
        SCOPED_TRACE(what);
        player().Lay(0, tower(0).inititalRestDirection);
        ASSERT_FALSE(flow().canApplyHint());
        UIButtonsListener::OnHintClick();
        ask();
        player().Settle();
        // The credit is still there and the level goes on, so the kept hint was not played. This
        // also leaves the one credit for the next round.
        EXPECT_EQ(SharedData::totalSkips(), 1);
        EXPECT_EQ(flow().state(), GameplayStateFlow::State::Playing);
        // Stands the towers up again, so that each round can lay the first one.
        TapThrough({"GameMenuButton", "[Button_Restart]"});
    }
}

// The board stands raised for the game menu, where the panel would cross it.
TEST_F(Popups, AWaitOverTheGameMenuKeepsTheTopPanelAway) {
    options.size = {1472, 828};
    Play();
    ClearProgressWhileTheCloudIsSilent();
    ASSERT_EQ(popupName(), "PleaseWait");
    EXPECT_EQ(Scene::Find("TopPanel")->Get<CanvasGroup>()->alpha, 0);
    EXPECT_THAT(labelTexts(), testing::Not(Contains(testing::HasSubstr("1500"))));
}

TEST_F(Popups, ClearingTheProgressQuitsEvenIfTheCloudNeverAnswers) {
    Play();
    ClearProgressWhileTheCloudIsSilent();
    EXPECT_EQ(popupName(), "PleaseWait");
    EXPECT_FALSE(driver().hasQuit());
    player().Wait(5);
    EXPECT_TRUE(driver().hasQuit());
}

}  // namespace
}  // namespace lumbrel
