// The services as a player meets them, over the local stand-ins.

#include <fmt/format.h>

#include <sstream>

#include "core/global_config.h"
#include "core/local_save.h"
#include "core/service_settings.h"
#include "core/text/locale.h"
#include "engine/os/storage/base64.h"
#include "engine/os/storage/json.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local/local_sdks.h"
#include "engine/ui/text.h"
#include "game/game_fixture.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/visuals/skin_controller.h"
#include "services/analytics/analytics_consent.h"
#include "services/classic_app_review.h"
#include "services/game_service/platform_game_service.h"
#include "services/remote_config.h"
#include "services/services_config.h"
#include "support/data_path.h"
#include "support/loopback_server.h"
#include "ui/popups/popup_type.h"
#include "ui/popups/popups_controller.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

using enum GameMode;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;

// The helpers fall into two kinds. Those that prepare what a run will find, such as a cloud copy,
// a stored region or a served configuration, have to be called before Start or Play, since the run
// reads it as it starts. The others read back what a run has left in its log or on its screen.
class Services : public GameTest {
protected:
    static const LocalGameServices::Profile& profile() { return LocalSdks::shared().gameServices.profile(); }

    // Leaves a cloud copy at the level after this one, and a device that has never seen the game.
    void PlayOnAnotherDevice(int level) {
        // Finishing a level moves the position on by one, so PlayOnAnotherDevice(2) leaves a cloud
        // copy at level 3, sublevel 0.
        InAnEarlierRun([&] {
            Play({.position = {Normal, level, 0}});
            FinishLevel();
        });
        // The local progress goes with this file, while the game service's own file stays in
        // place. The next start therefore meets a cloud copy that is ahead of an empty device.
        std::filesystem::remove(DataPath("preferences.json"));
    }

    // As the consent host answered at an earlier start.
    static void StoreRegion(EUChecker::EEAState state) {
        // Kept as the enum's number. It has to be written before the run starts, as the tests do,
        // for that run to go by it.
        Preferences::SetInt("EEA", static_cast<int>(state));
    }

    // "name key=value", or "end name".
    static std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> events;
        std::istringstream lines(Files::ReadText(DataPath("analytics.log")));
        // The log holds one JSON document on each line, so it is parsed line by line and the
        // events keep the order in which they were written.
        for (std::string line; std::getline(lines, line);) {
            const Json entry = Json::Parse(line);
            // A timed event leaves two entries: its start, with parameters like any other event,
            // and later one that names it under "end". The second becomes "end SubLevelTime" and
            // has no parameters to add.
            std::string& event =
                events.emplace_back(entry.Find("end") ? "end " + entry["end"].text() : entry["event"].text());
            if (entry.Find("end")) continue;
            // Parameters follow in the order of the document: the event "Sound Off" with
            // Mode.Level set to Raise.4 becomes "Sound Off Mode.Level=Raise.4".
            for (const auto& [key, value] : entry["parameters"].members())
                event += " " + key + "=" + value.text();
        }
        return events;
    }

    // Has the game read `body`, signed, as its remote configuration.
    void ServeRemoteConfiguration(const std::string& body) {
        ServicesConfig::Load();  // the shipped key of the check sum
        // The check sum stands directly before the body, with nothing between them. It is taken
        // over the body alone, so any change to the text has to be made before this line.
        const std::string document = RemoteConfig::CalcHash(body) + body;
        // The handler holds its own copy of the document, because it answers requests after this
        // function has returned.
        server_.Get("/config", [document](const httplib::Request&, httplib::Response& response) {
            response.set_content(document, "text/plain");
        });
        // The route is in place before serving begins, and the port is known only from here on,
        // which is why the services file that names it is written last.
        serving_.emplace(server_);
        options.servicesFile = DataPath("services.json");
        Files::Write(options.servicesFile,
                     fmt::format(R"({{"remoteConfigUrl": "http://127.0.0.1:{}/config"}})", serving_->port));
    }

    // Of those that a press would reach now, from the top of the screen down.
    static std::vector<std::string> ButtonsFromTheTop(std::string_view prefix) {
        std::vector<Probe::Button> buttons = Probe::Buttons();
        std::erase_if(buttons,
                      [prefix](const Probe::Button& button) { return !button.name.starts_with(prefix); });
        // The height is counted from the top of the screen, so ascending order reads downwards.
        // Buttons at the same height keep the order in which the probe gave them.
        std::ranges::stable_sort(buttons, {}, [](const Probe::Button& button) { return button.at.y; });
        std::vector<std::string> names;
        for (const Probe::Button& button : buttons) names.push_back(button.name);
        return names;
    }

    // A record of the furthest position alone, as another device would have put it in the cloud.
    static Bytes RecordAt(ModeProgress furthest) {
        // The position is written under "normal" whatever mode the argument names, so this suits
        // positions in Normal mode. {Normal, 40, 0} gives levelNum 40 and subLevelIndex 0.
        const std::string json =
            fmt::format(R"({{"normal":{{"levelNum":{},"subLevelIndex":{},"reached":true}}}})",
                        furthest.levelNum, furthest.subLevelIndex);
        // The length is given because the prefix contains zero bytes: built from the bare literal,
        // the string would end after its first byte and the record would lose three bytes of its
        // prefix.
        const std::string record = std::string("\2\0\0\0", 4) + json;
        return {record.begin(), record.end()};
    }

private:
    // Declared before serving_, so that it is destroyed after it: serving_ was made over this
    // server and must not outlive it.
    httplib::Server server_;
    std::optional<Serving> serving_;
};

TEST_F(Services, WithoutCreditsOnlyAVideoWatchedToTheEndEarnsAHint) {
    Play({.position = {Raise, 3, 0}, .hints = 0});
    player().Tap("HintButton");
    // While the advert is up, its close button is the one thing a press can reach, so the game
    // beneath can't be played by accident.
    EXPECT_THAT(buttonNames(), ElementsAre("[Button_Close]"));
    // The video takes five seconds, as the label checked further down says. Leaving after three
    // and a half is thus too early, and the level and its first tower must be as they were.
    player().Wait(3.5f);
    player().Back();
    player().Wait(1);
    EXPECT_EQ(SharedData::currentLevel.levelNum, 3);
    EXPECT_EQ(tower(0).state, TowerState::Rest);

    player().Tap("HintButton");
    EXPECT_THAT(labelTexts(), Contains("Hint in 5 s"));
    player().WaitUntil("the hint has solved the level",
                       [] { return SharedData::currentLevel.levelNum == 4; });
    // The hint that was earned is spent on this level at once, so none is left over in the count.
    EXPECT_EQ(SharedData::totalSkips(), 0);
    EXPECT_THAT(profile().events, Contains(Pair("skip_level", 1)));
}

TEST_F(Services, AVideoThatCannotBeShownSaysWhy) {
    // Set before play begins, so that no video can have finished loading by the time the button is
    // pressed.
    LocalSdks::shared().ads.outcomes.load = Outcome::NeverAnswer;
    Play({.hints = 0});
    player().Tap("HintButton");
    EXPECT_EQ(popupName(), "VideoNotReady");
    player().Back();
    // The video is still not loaded at this point, so the second tap has two reasons to fail. The
    // missing network is the one that must be named.
    driver().SetNetwork(false);
    player().Tap("HintButton");
    EXPECT_EQ(popupName(), "NoInternet");
}

// Also after the language has changed under the advert's screen, which is made only once.
TEST_F(Services, TheAdvertsBarFillsInTheReadingDirection) {
    Play({.hints = 0});
    // English comes twice: the last pass shows that a bar once turned for Arabic is turned back
    // again.
    for (const Language language : {Language::English, Language::Arabic, Language::English}) {
        SCOPED_TRACE(Name(language));
        Locale::SetLanguage(language);
        player().Tap("HintButton");
        // Two of the five seconds fill about 0.4 of the track. The two assertions below hold it
        // between 0.2 and 0.8, because a full bar would touch both ends and pass in either
        // direction.
        player().Wait(2);
        SceneObject& track = *Scene::Find("Advert")->Find("Track");
        const Rect whole = track.asRect()->worldRect(), filled = track.Find("Filled")->asRect()->worldRect();
        ASSERT_GT(filled.width(), 0.2f * whole.width());
        ASSERT_LT(filled.width(), 0.8f * whole.width());
        const bool isFromTheRight = language == Language::Arabic;
        // The end where filling starts stays fixed to the track: the right edges must meet in
        // Arabic, the left edges in English, to within one unit.
        EXPECT_NEAR(isFromTheRight ? filled.max.x : filled.min.x, isFromTheRight ? whole.max.x : whole.min.x,
                    1);
        // Leaving early earns no hint, so the next pass finds the count still at zero and the
        // button brings up the advert again.
        player().Back();
    }
}

TEST_F(Services, WhatIsEarnedIsAnnouncedAndShownOnTheProfileScreens) {
    Play({.position = {Raise, 1, 0}});
    FinishLevel();
    player().WaitUntil("the notice shows",
                       [] { return std::ranges::count(labelTexts(), "Solve a level in Raise mode") > 0; });
    EXPECT_THAT(profile().events,
                IsSupersetOf({Pair("opposite_mode_selected", 1), Pair("level_complete_opposite", 1)}));

    TapThrough({"GameMenuButton", "[Button_GooglePlay]", "[Button_Achievements]"});
    // The one level solved here is half of the two that "Solve 2 levels" asks for, hence the 50%.
    EXPECT_THAT(labelTexts(),
                IsSupersetOf({"Earned: 1 of 52", "Solve a level in Raise mode", "Solve 2 levels", "50%"}));
    player().Back();
    player().Tap("[Button_Leaderboards]");
    EXPECT_THAT(labelTexts(), IsSupersetOf({"Levels solved", "1"}));
    player().Back();
    EXPECT_EQ(popupName(), "GooglePlayGames");
}

TEST_F(Services, WhatIsEarnedAtOnceSharesOneNotice) {
    // A start this far into the mode reaches many achievements in one go. The notice names one and
    // sums up the rest in a label that begins with "+".
    Start({.position = {Hard, 231, 0}});
    player().WaitUntil("the notice shows",
                       [] { return std::ranges::count(labelTexts(), "Solve 2 levels") > 0; });
    EXPECT_THAT(labelTexts(), Contains(testing::StartsWith("+")));
    // Long enough for one notice to go away. Had the others been queued behind it, another title
    // would be showing by now.
    player().Wait(3.5f);
    EXPECT_EQ(Scene::Find("AchievementNotice")->Find("Title"), nullptr);
}

// Over play that was just won, and over the credits, in each shape of window.
TEST_F(Services, TheNoticeCoversNoText) {
    const auto expectNothingUnder = [this](std::string_view where) {
        const SceneObject& notice = *Scene::Find("AchievementNotice");
        const auto ownTexts = [&notice] {
            std::vector<std::string> texts;
            notice.ForEachInTree<Text>([&](const Text& label) { texts.push_back(label.text()); });
            return texts;
        };
        // The texts are the sign that a notice is up, since its object can be found in the scene
        // even while it shows nothing.
        player().WaitUntil("the notice shows", [&] { return !ownTexts().empty(); });
        player().Wait(0.4f);  // it slides in
        // Labels are told apart by their text from here on: one that reads the same as a text of
        // the notice counts as the notice's own, wherever it stands.
        const std::vector<std::string> own = ownTexts();
        for (const Vec2i size :
             {Vec2i(828, 1472), {1472, 828}, {1080, 2340}, {1536, 2048}, {801, 800}, {450, 800}}) {
            driver().Resize(size);
            driver().Step(2);
            std::vector<Probe::Label> notices, others;
            // The condition picks the list that the label is added to.
            for (const Probe::Label& label : Probe::Labels())
                (std::ranges::count(own, label.text) ? notices : others).push_back(label);
            // The overlap checks would pass trivially if the notice had already gone, so its
            // labels must still be found in each window size.
            ASSERT_FALSE(notices.empty()) << where << " at " << size.x << " x " << size.y;
            for (const Probe::Label& label : notices) {
                for (const Probe::Label& other : others) {
                    EXPECT_FALSE(label.ink.Overlaps(other.ink))
                        << label.text << " lies over " << other.text << " " << where << " at " << size.x
                        << " x " << size.y;
                }
            }
        }
    };
    Play({.position = {Normal, 5, 0}});
    FinishLevel();
    expectNothingUnder("after a win");
    // Gives the notice of the win time to leave, so that the next wait is met by the one that
    // appears over the credits.
    player().Wait(3);
    TapThrough({"GameMenuButton", "[Button_Options]", "[Button_Credits]"});
    expectNothingUnder("over the credits");
}

// From the top left, as the driver gives them.
Rect ScreenBox(SceneObject& object) {
    // World heights grow upwards and screen heights downwards. The upper left corner in the world,
    // (min.x, max.y), therefore becomes the smaller corner of the result, and the lower right one
    // the larger.
    const Rect box = object.asRect()->worldRect();
    return {FlipY({box.min.x, box.max.y}), FlipY({box.max.x, box.min.y})};
}

// What the notice shows on the screen: the slip, and its own texts.
struct NoticeOnScreen {
    Rect box;
    // Empty while no notice is up; the box is filled in regardless, so the texts are what to ask
    // whether one is showing.
    std::vector<std::string> texts;
};

NoticeOnScreen Notice() {
    SceneObject& notice = *Scene::Find("AchievementNotice");
    NoticeOnScreen shown{ScreenBox(notice), {}};
    notice.ForEachInTree<Text>([&](const Text& label) { shown.texts.push_back(label.text()); });
    return shown;
}

// What the notice covers of the texts, buttons and towers' tops that show, one line each.
std::vector<std::string> UnderTheNotice() {
    const NoticeOnScreen notice = Notice();
    std::vector<std::string> under;
    for (const Probe::Label& label : Probe::Labels()) {
        // The notice's own texts lie inside its box and would each be reported, so they are left
        // out by their wording.
        if (!std::ranges::count(notice.texts, label.text) && label.ink.Overlaps(notice.box))
            under.push_back("the text " + label.text);
    }
    for (const Probe::Button& button : Probe::Buttons()) {
        // The button's whole rectangle is compared, not just the point at which a tap would land.
        if (ScreenBox(*Scene::Find(button.name)).Overlaps(notice.box))
            under.push_back("the button " + button.name);
    }
    for (const TowerView* view : Probe::Towers()) {
        const Tower& tower = *view->logicTower();
        // Towers in another state, such as those at rest, don't count as covered.
        if (tower.state != TowerState::Stand) continue;
        const Vec2 stand(tower.standPosition);
        // The box starts as a single projected corner and grows to take in the other three. A
        // tower takes up one unit each way from its stand position, so a stand at (2, 3) has its
        // corners at (2, 3), (2, 4), (3, 3) and (3, 4), all at the tower's height.
        Rect top{*Probe::Project({stand.x, tower.height, stand.y}),
                 *Probe::Project({stand.x, tower.height, stand.y})};
        for (const Vec2 corner : {Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
            top = top.Including(*Probe::Project({stand.x + corner.x, tower.height, stand.y + corner.y}));
        if (top.Overlaps(notice.box)) under.push_back(fmt::format("the top of tower {}", tower.index));
    }
    return under;
}

// After a win that brings a notice, in windows where the corner beside the title is free, and on one where
// the view is held, so that the lock button stands in that corner.
TEST_F(Services, TheNoticeLeavesTheTopAndTheTowersTopsInSight) {
    options.size = {1472, 828};
    Play({.position = {Normal, 5, 0}});
    // The drag takes the view away from the default one, and the button then holds it there. The
    // assertion makes sure that this has happened before the level is finished.
    player().Drag({250, 700}, {250, 1400}, 0.5f);
    player().Tap("LockViewButton");
    ASSERT_NE(SharedData::cameraViewType, CameraViewType::DefaultView);
    FinishLevel();
    player().WaitUntil("the notice shows", [] { return !Notice().texts.empty(); });
    player().Wait(0.4f);  // it slides in
    ASSERT_THAT(buttonNames(), Contains("LockViewButton"));
    EXPECT_THAT(UnderTheNotice(), IsEmpty()) << "with the view held";

    // Letting go of the view removes the button, and with it the obstacle in the corner. Two
    // frames are enough for the notice to move there.
    player().Tap("LockViewButton");
    driver().Step(2);
    ASSERT_THAT(buttonNames(), Not(Contains("LockViewButton")));
    // The expected place is taken from the buttons themselves: the left margin from the pause
    // button and the top margin from the skins button, so a change of the layout moves both sides
    // of the comparison.
    const Rect pause = ScreenBox(*Scene::Find("GameMenuButton")->Find("Content"));
    const Rect skins = ScreenBox(*Scene::Find("SkinsButton")->Find("Content"));
    EXPECT_NEAR(Notice().box.min.x, pause.min.x, 1) << "the buttons' margin from the left";
    EXPECT_NEAR(Notice().box.min.y, skins.min.y, 1) << "the buttons' margin from the top";
    // The window ends at the size it began with, so the notice also has to find its way back after
    // the squarer shapes.
    for (const Vec2i size : {Vec2i(2048, 1536), {801, 800}, {1472, 828}}) {
        driver().Resize(size);
        driver().Step(2);
        EXPECT_THAT(UnderTheNotice(), IsEmpty()) << "at " << size.x << " x " << size.y;
    }
}

// With the shop open on a nearly square window nothing shows along the top, and the board stands high, so
// that the middle of the top edge is over a tower's top while a corner is free.
TEST_F(Services, TheNoticeKeepsOffTheTowersTopsWithTheShopOpen) {
    options.size = {801, 800};
    Play({.position = {Normal, 5, 0}});
    FinishLevel();
    player().WaitUntil("the notice shows", [] { return !Notice().texts.empty(); });
    player().Tap("SkinsButton");
    ASSERT_TRUE(ui().atSkinShop());
    for (const Vec2i size : {Vec2i(801, 800), {840, 800}}) {
        driver().Resize(size);
        player().Wait(0.3f);
        // Without a notice on the screen nothing could lie under it, and the check below would
        // prove nothing.
        ASSERT_THAT(Notice().texts, Not(IsEmpty()));
        EXPECT_THAT(UnderTheNotice(), IsEmpty()) << "at " << size.x << " x " << size.y;
    }
}

// A notice that comes in the main menu is placed again as play begins, in every frame of the change.
TEST_F(Services, ANoticeFromTheMainMenuMakesWayForThePlay) {
    Start({.position = {Normal, 8, 0}});
    player().WaitUntil("the notice shows", [] { return !Notice().texts.empty(); });
    const std::vector<Probe::Button> buttons = Probe::Buttons();
    const Probe::Button banner = *std::ranges::find(buttons, "Banner.Normal", &Probe::Button::name);
    // The press is made by hand, frame by frame, so that the loop can look at the very first
    // frames after the release, when the menu gives way to the board.
    driver().Down(0, banner.at);
    driver().Step();
    driver().Up(0, banner.at);
    for (int frame = 0; frame < 90; ++frame) {
        driver().Step();
        const std::vector<std::string> under = UnderTheNotice();
        // An assertion rather than an expectation: the first bad frame ends the test and is named,
        // instead of up to 90 similar failures.
        ASSERT_THAT(under, IsEmpty()) << "frame " << frame;
    }
    EXPECT_EQ(ui().state(), UIController::State::Gameplay);
    // The notice must have lasted through the whole change; otherwise the frames above would have
    // passed for want of one.
    EXPECT_THAT(Notice().texts, Not(IsEmpty()));
}

TEST_F(Services, ProgressMadeWhileSignedOutIsReportedAtTheNextSignIn) {
    // The sign-in at the start is called off, so the trip to the background and back has nobody to
    // report to and the profile stays empty.
    LocalSdks::shared().gameServices.outcomes.signIn = Outcome::Cancel;
    Play({.position = {Hard, 231, 0}});
    driver().Background();
    driver().Foreground();
    EXPECT_THAT(profile().achievements, IsEmpty());

    LocalSdks::shared().gameServices.outcomes = {};
    TapThrough({"GameMenuButton", "[Button_GooglePlay]"});
    driver().Background();
    // Being at level 231 means that 230 are solved. That completes the goal of 222, and makes 230
    // / 888, or 25.9%, of the larger one, reported as 25.
    EXPECT_THAT(profile().achievements,
                IsSupersetOf({Pair("ach_complete_levels_total_222", 100),
                              Pair("ach_complete_levels_total_888", 25), Pair("ach_find_106_cup", 100)}));
    EXPECT_THAT(profile().bestScores,
                IsSupersetOf({Pair("lb_levels_progress", 230), Pair("lb_level_progress_mode_hard", 230)}));
}

TEST_F(Services, ABetterCloudCopyIsMergedAndOfferedOnceTheGameHasLoaded) {
    PlayOnAnotherDevice(2);
    Start();
    EXPECT_EQ(popupName(), "BetterProgress");
    // The offer is still open while the game goes away and returns. A second one made on the
    // return would show after Continue is tapped, where no popup is expected.
    driver().Background();
    driver().Foreground();
    player().Settle();

    player().Tap("[Button_Continue]");
    EXPECT_EQ(popupName(), "");
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{Normal, 3, 0}));
}

// The next save may be a board, a pause or an option away: a kill before it would lose what the merge
// brought, and the crystals of a board that the better position has left behind for good.
TEST_F(Services, WhatAMergeOfTheCloudCopyBringsIsSavedAtOnce) {
    enum class Arrival { SignIn, SignInAndAccept, ReturnToTheGame };
    for (const Arrival arrival : {Arrival::SignIn, Arrival::SignInAndAccept, Arrival::ReturnToTheGame}) {
        const auto play = [&] {
            // Each way of arriving starts from a clean device, so that nothing merged in one pass
            // can help the next.
            StartAfresh();
            const Bytes better = RecordAt({Normal, 40, 0});
            const bool isSignedIn = arrival == Arrival::ReturnToTheGame;
            if (isSignedIn) {
                Play({.position = {Normal, 3, 0}});
            } else {
                // The better copy is put in the service's file before the game starts, and the
                // sign-in at the start is cancelled. The game thus plays on from level 3 without
                // having seen it, until the button signs in.
                Files::Write(DataPath("game_service.json"),
                             fmt::format(R"({{"savedGames":{{"Lumbrel":"{}"}}}})", Base64::Encode(better)));
                LocalSdks::shared().gameServices.outcomes.signIn = Outcome::Cancel;
                Play({.position = {Normal, 3, 0}});
                LocalSdks::shared().gameServices.outcomes = {};
            }
            while (SharedData::crystalsTouch == 0) LayFirstTower();
            // Crystals have been collected by now, but the board isn't finished. They belong to a
            // position that the merge is about to leave, which is what puts them at risk.
            player().Settle();
            ASSERT_EQ(SharedData::currentLevel, (ModeProgress{Normal, 3, 0}));

            if (isSignedIn) {
                // The player is signed in already, so the better copy is put in the cloud during
                // play, as another device would do, and is met on the return from the background.
                LocalSdks::shared().gameServices.CommitSavedGame({"Lumbrel"}, better, {});
                driver().Background();
                driver().Foreground();
                player().Settle();
            } else {
                TapThrough({"GameMenuButton", "[Button_GooglePlay]"});
            }
            ASSERT_EQ(popupName(), "BetterProgress");
            if (arrival == Arrival::SignInAndAccept) player().Tap("[Button_Continue]");

            // Read straight after the merge, with no further step that might save. In two of the
            // three cases the offer is still unanswered.
            const Json saved = SavedRecord();
            EXPECT_EQ(saved["normal"]["levelNum"].As<int>(), 40);
            EXPECT_EQ(saved["crystalsIncome"].As<int>(), SharedData::crystalsIncome)
                << "the board left behind";
            // Keeps the comparison above from passing with zero on both sides.
            EXPECT_GT(SharedData::crystalsIncome, 0);
        };
        // An exception in one pass is reported with the number of its case, 0 to 2 in the order of
        // the enum, and the remaining cases still run.
        EXPECT_NO_THROW(InAnEarlierRun(play)) << static_cast<int>(arrival);
    }
}

TEST_F(Services, AFinishedModeHasNoBetterProgressToOffer) {
    // With two levels in the mode, level 2 is the last. Finishing it leaves no further position,
    // and the return to the game must not take that for progress worth offering.
    GlobalConfig::TotalAvailableLevels[Raise] = 2;
    Play({.position = {Raise, 2, 0}});
    FinishLevel();
    driver().Background();
    driver().Foreground();
    player().Wait(1);
    EXPECT_EQ(popupName(), "LastLevel");
}

TEST_F(Services, ClearedProgressIsStillClearAtTheNextStart) {
    InAnEarlierRun([&] {
        Play({.position = {Normal, 2, 0}});
        FinishLevel();
        // Shows that there was a cloud copy to clear. If it outlived the clearing, the start below
        // would offer it as better progress.
        EXPECT_THAT(profile().savedGames, Not(IsEmpty()));
        TapThrough({"GameMenuButton", "[Button_Options]", "[Button_More]", "[Button_ClearProgress]",
                    "[Button_Yes]"});
        EXPECT_TRUE(driver().hasQuit());
    });
    Start();
    EXPECT_TRUE(LocalSave::firstLaunch);
    EXPECT_EQ(popupName(), "");
    EXPECT_EQ(SharedData::currentLevel.gameMode, Tutorial);
    EXPECT_EQ(SharedData::progress.totalLevelsComplete(), 0);
}

TEST_F(Services, WithConsentAPlayedLevelIsReportedInOrder) {
    StoreRegion(EUChecker::EEAState::NotEEA);
    Play({.position = {Raise, 3, 0}});
    // The last tower is raised and then taken back, and the board is turned, to give the level
    // something to report. These show up in the log once the level is complete, not when they
    // happen.
    player().Raise(static_cast<int>(Probe::Towers().size()) - 1);
    player().Tap("UndoButton");
    player().TurnBoard();
    FinishLevel();
    TapThrough(
        {"GameMenuButton", "[Button_Options]", "[Button_Sounds]", "[Button_Back]", "[Button_MainMenu]"});
    driver().Background();
    driver().Foreground();

    // The whole log is compared, so an extra event fails as well as a missing one. Each
    // SubLevelTime has to end before the next level is reached or the main menu is opened.
    EXPECT_THAT(AnalyticsEvents(), testing::ElementsAreArray({
                                       "Device Data Textures Scale=1 Device Locale=en_US",
                                       "[Raise] Level Reached Level=3",
                                       "[Raise] Sublevel Reached Level.Sublevel=3.0",
                                       "SubLevelTime Mode.Level.Sublevel=Raise.3.0",
                                       "[Raise] Level Complete Level=3",
                                       "[Raise] Sublevel Complete Level.Sublevel=3.0",
                                       "[Raise] Complete in Default View Level.Sublevel=3.0",
                                       "[Raise] Scene Rotated Level.Sublevel=3.0",
                                       "[Raise] Undo Button Clicked Level.Sublevel=3.0",
                                       "end SubLevelTime",
                                       "[Raise] Level Reached Level=4",
                                       "[Raise] Sublevel Reached Level.Sublevel=4.0",
                                       "SubLevelTime Mode.Level.Sublevel=Raise.4.0",
                                       "Sound Off Mode.Level=Raise.4",
                                       "end SubLevelTime",
                                       "Open Main Menu Mode.Level=Raise.4",
                                       "App Opened NotificationId=NotFromNotification",
                                   }));
    EXPECT_TRUE(exists(DataPath("crash.log")));
}

TEST_F(Services, OnlyNewPositionsAreReportedAsReached) {
    StoreRegion(EUChecker::EEAState::NotEEA);
    Play({.position = {Normal, 5, 0}});
    FinishLevel();
    // Hard mode is entered twice. The timer of its first level therefore starts twice, while
    // reaching the level and the mode is reported once, with Normal.6 as the place the player came
    // from.
    TapThrough({"GameMenuButton", "[Button_MainMenu]", "Banner.Hard", "GameMenuButton", "[Button_MainMenu]",
                "Banner.Hard"});
    TapThrough({"SkinsButton", "Skin.Cosmic", "ShopContinue"});
    TapThrough({"GameMenuButton", "[Button_Options]", "[LangName]", "[Button_Back]"});

    const std::vector<std::string> events = AnalyticsEvents();
    EXPECT_EQ(std::ranges::count(events, "SubLevelTime Mode.Level.Sublevel=Hard.1.0"), 2);
    for (const char* once :
         {"FPS fps=~60", "[Hard] Level Reached Level=1", "[Hard] Mode Reached PrevMode.Level=Normal.6",
          "Skin Changed New_Prev=Cosmic_Default", "Lang changed Region_From_To=US_English_German"}) {
        EXPECT_EQ(std::ranges::count(events, once), 1) << once;
    }
    EXPECT_THAT(profile().events, IsSupersetOf({Pair("skin_changed", 1), Pair("language_changed", 1)}));
}

TEST_F(Services, ASignInThatIsOwedIsMadeAtTheEndOfALevel) {
    // With this set, the start leaves the player signed out. The sign-in follows when the level
    // ends, and must neither put up a popup nor hold back the next level.
    GlobalConfig::GpgNoUIPromtAtStart = true;
    Play({.position = {Raise, 2, 0}});
    EXPECT_FALSE(PlatformGameService::instance->isLoggedIn());
    FinishLevel();
    EXPECT_TRUE(PlatformGameService::instance->isLoggedIn());
    EXPECT_EQ(popupName(), "");
    EXPECT_EQ(SharedData::currentLevel.levelNum, 3);
}

TEST_F(Services, WithoutConsentNothingIsRecorded) {
    StoreRegion(EUChecker::EEAState::EEAorUnknown);
    Play({.position = {Raise, 3, 0}});
    player().Tap("HintButton");
    driver().Background();
    driver().Foreground();
    // The counterpart of the two tests above: the same kind of play, with a request for a video
    // and a return to the game, must leave neither file behind.
    EXPECT_FALSE(exists(DataPath("analytics.log")) || exists(DataPath("crash.log")));
}

TEST_F(Services, ARatingIsAskedForAfterABonusLevel) {
    options.servicesFile = DataPath("services.json");
    Files::Write(options.servicesFile, R"({"rateUsUrl": "https://store.example/lumbrel"})");
    Play({.position = {Normal, 10, 0}});
    FinishLevel();
    EXPECT_EQ(popupName(), "RateUs");
    player().Tap("[Button_RateNow]");
    EXPECT_THAT(driver().openedUrls(), ElementsAre("https://store.example/lumbrel"));
    EXPECT_TRUE(LocalSave::GetBool("RateUsDone", false));
}

TEST_F(Services, WithoutAStorePageNoRatingIsAskedFor) {
    Play({.position = {Normal, 10, 0}});
    FinishLevel();
    EXPECT_EQ(popupName(), "");
    // The two links differ in their scheme alone: the plain one is refused, the encrypted one
    // accepted. The refusals don't use up the request, so it can still be made.
    GlobalConfig::RateUsUrl = "http://store.example/lumbrel";
    EXPECT_FALSE(ClassicAppReview::TryShowRatePopup());
    GlobalConfig::RateUsUrl = "https://store.example/lumbrel";
    EXPECT_TRUE(ClassicAppReview::TryShowRatePopup()) << "it was due all along";
}

TEST_F(Services, WithoutALinkThePrivacyButtonShowsTheShippedPage) {
    Play();
    TapThrough({"GameMenuButton", "[Button_Options]", "[Button_More]", "[Button_Privacy]"});
    EXPECT_THAT(labelTexts(), Contains(testing::StartsWith("Lumbrel keeps your progress")));
    EXPECT_THAT(buttonNames(), ElementsAre("[Button_Back]"));
    player().Back();
    EXPECT_EQ(popupName(), "MoreOptions");
    // The page is shown inside the game, so nothing may have been handed to the system's browser.
    EXPECT_THAT(driver().openedUrls(), IsEmpty());
}

TEST_F(Services, ARemindersColourIsTheOneStoredForItHoweverTheGameCloses) {
    // The run ends either from outside or through the back key, which quits from the main menu.
    // Both ways must leave the two files in agreement.
    for (const bool byTheBackKey : {false, true}) {
        InAnEarlierRun([&] {
            Start({.position = {Hard, 3, 0}});
            if (byTheBackKey) {
                player().Back();
                EXPECT_TRUE(driver().hasQuit());
            }
        });
        // Read after the run is over, so that whatever is written on closing is included.
        const Json pending = Json::Load(DataPath("notifications.json"));
        const Json stored = Json::Load(DataPath("preferences.json"));
        for (const char* id : {"3", "7"}) {
            EXPECT_EQ(stored[fmt::format("NotificationColor_{}", id)].text(), pending[id]["color"].text())
                << id << (byTheBackKey ? ", by the back key" : ", by closing");
        }
    }
}

// Each setting that the document names takes effect in the run that reads it, however early it is read.
TEST_F(Services, TheRemoteConfigurationIsInPlaceBeforeAnythingReadsIt) {
    // Copied before the start, because the served document replaces the value. Reversing it gives
    // an order that can't be mistaken for the shipped one.
    std::vector<SkinId> shop = GlobalConfig::SkinsOrderInStore;
    std::ranges::reverse(shop);
    std::vector<std::string> shopNames, firstPage;
    for (const SkinId skin : shop) shopNames.push_back(fmt::format(R"("{}")", Name(skin)));
    // The shop shows fifteen cells at first, and the probe gives only what a press would reach, so
    // the comparison stops there.
    for (const SkinId skin : std::span(shop).first(15))
        firstPage.push_back(fmt::format("Skin.{}", Name(skin)));
    ServeRemoteConfiguration(fmt::format(R"({{"Shared": {{
        "GlobalConfig.MainMenuModes": ["Hard", "Raise", "Normal"],
        "GlobalConfig.SkinsOrderInStore": [{}],
        "GlobalConfig.AllSkins": ["Default", "Wood"],
        "GlobalConfig.DebugNoHintButton": true,
        "GlobalConfig.GpgNoUIPromtAtStart": true}}}})",
                                         fmt::join(shopNames, ", ")));

    // The skin worn at the start is one that the served list leaves out, so the game has to fall
    // back to Default.
    Start({.position = {Normal, 3, 0}, .skin = SkinId::Cosmic});
    EXPECT_THAT(ButtonsFromTheTop("Banner."), ElementsAre("Banner.Hard", "Banner.Raise", "Banner.Normal"));
    EXPECT_EQ(SkinController::instance->currentSkin().id, SkinId::Default) << "Cosmic is no longer offered";
    EXPECT_TRUE(PlatformGameService::instance->isUiLoginNeeded());

    player().Tap("Banner.Normal");
    EXPECT_THAT(buttonNames(), Not(Contains("HintButton")));
    player().Tap("SkinsButton");
    std::vector<std::string> cells;
    for (const std::string& name : buttonNames()) {
        if (name.starts_with("Skin.")) cells.push_back(name);
    }
    EXPECT_THAT(cells, ElementsAreArray(firstPage));
}

TEST_F(Services, TheRemoteConfigurationSetsTheFirstCountTowardsARating) {
    ServeRemoteConfiguration(R"({"Shared": {"GlobalConfig.LevelsBetweenAppReviewPopup": 80}})");
    Start();
    // The served 80 must already be the starting count, not merely the interval used after a first
    // popup.
    EXPECT_EQ(ServiceSettings::levelsCompleteAfterLastPopup, 80);
}

}  // namespace
}  // namespace lumbrel
