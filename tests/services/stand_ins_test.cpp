// The services over their stand-ins, without the rest of the game.

#include <gmock/gmock.h>

#include "core/game_state_serialization.h"
#include "core/local_save.h"
#include "core/shared_data.h"
#include "engine/os/storage/base64.h"
#include "engine/os/storage/json.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local/bounded_log.h"
#include "engine/sdk/local/local_sdks.h"
#include "lib/anim/global_player.h"
#include "services/ads/game_ads.h"
#include "services/ads/mopub_ad_network.h"
#include "services/analytics/firebase_events.h"
#include "services/game_service/achievement_goals.h"
#include "services/game_service/google_play_game_service.h"
#include "services/game_service/statistics.h"
#include "services/local_notifications.h"
#include "support/data_path.h"
#include "support/log_capture.h"
#include "support/scene_frames.h"

namespace lumbrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Runs the local SDKs in a scene of their own. Their replies come with the frames, so a test makes
// a request, calls Step and only then looks at the result.
class StandIns : public testing::Test {
protected:
    StandIns() {
        SceneObject& root = Scene::AddRoot("Services");
        root.Add<GlobalPlayer>();
        root.Add<LocalSdksRunner>();
        network = &root.Add<MoPubAdNetwork>(sdks.ads);
    }
    ~StandIns() override { Scene::Clear(); }

    // Five frames are enough for the short chains of replies here; the waits before an advert is
    // loaded again need a larger count.
    static void Step(int frames = 5) {
        for (int i = 0; i < frames; ++i) RunFrames();
    }

    // The parsed time is used unchecked, so the text has to be a valid ISO time.
    static void SetNow(std::string_view time) { Calendar::SetNow(*DateTime::ParseIso(time)); }
    static Json ReadFile(std::string_view name) { return Json::Load(DataPath(name)); }

    LocalSdks& sdks = LocalSdks::shared();
    MoPubAdNetwork* network = nullptr;
    LogCapture log;
};

// A run of the program, as far as the game service goes. It finds only the files of the runs before it.
struct Launch {
    // The queue is the shared one, so Step also delivers the replies meant for this launch. The
    // members below are built from it in order: the SDK needs the queue, and the service needs the
    // SDK.
    ReplyQueue& replies = LocalSdks::shared().replies;
    LocalGameServices sdk{replies};
    GooglePlayGameService service{sdk};

    // Progress is static and would otherwise pass from one launch to the next in memory, hiding
    // whether it really came back from the cloud.
    Launch() { SharedData::progress = {}; }
    // Runs while the SDK still exists, so that the next launch finds what this one left behind.
    ~Launch() { sdk.Flush(); }
};

// Plays several launches in turn over one data folder. Each helper that makes a Launch ends it
// before returning, so the next one starts from the files alone.
class GameService : public StandIns {
protected:
    static void Reach(int level) {
        SharedData::progress.SetModeReached(GameMode::Normal);
        SharedData::progress.Set({GameMode::Normal, level, 0});
    }
    // Reads the progress in memory, which matches the cloud only after a sign-in has merged the
    // two.
    static int level() { return SharedData::progress[GameMode::Normal].levelNum; }

    // This is the silent sign-in, so it leaves the launch signed out if the player signed out in
    // an earlier one.
    static void SignIn(Launch& launch) {
        launch.service.StartAndTrySilentSignIn();
        Step();
    }

    static void Save(Launch& launch) {
        launch.service.SaveGameStateToCloud();
        Step();
    }

    // Signs in before saving, because the service does not write to the cloud until it has merged
    // what is there.
    static void PutInCloud(int level) {
        Launch launch;
        SignIn(launch);
        Reach(level);
        Save(launch);
    }

    // Starts from blank progress, so the level after the merge is the cloud's own, or 1 if the
    // cloud holds nothing.
    static int LevelInCloud() {
        Launch launch;
        SignIn(launch);
        return level();
    }
};

TEST_F(GameService, ASignOutIsRememberedUntilThePlayerAsksToSignIn) {
    int signOuts = 0;
    {
        Launch launch;
        launch.service.StartAndTrySilentSignIn();
        EXPECT_FALSE(launch.service.isLoggedIn()) << "not in the same frame";
        Step();
        // The second call finds the player already signed out and does not run its callback, hence
        // the count of 1 below.
        for (int i = 0; i < 2; ++i) launch.service.SignOut([&] { ++signOuts; });
    }
    EXPECT_EQ(signOuts, 1);
    EXPECT_FALSE(LocalSave::gpgAutoConnect());

    Launch launch;
    SignIn(launch);
    EXPECT_FALSE(launch.service.isLoggedIn());
    // Must neither call back nor be kept for later: the achievements are still empty after the
    // forced sign-in below.
    launch.service.UnlockAchievement(AchievementId::ach_check_credits, [](bool) { FAIL() << "signed out"; });
    launch.service.ForceSignIn();
    Step();
    EXPECT_TRUE(launch.service.isLoggedIn() && LocalSave::gpgAutoConnect());
    EXPECT_THAT(launch.sdk.profile().achievements, IsEmpty());
}

TEST_F(GameService, APromptThatIsOwedCompletesWhetherItIsCancelledOrAnswered) {
    // With this set, the silent sign-in stops short of showing a prompt and leaves it owed.
    GlobalConfig::GpgNoUIPromtAtStart = true;
    Launch launch;
    SignIn(launch);
    EXPECT_TRUE(launch.service.isUiLoginNeeded());

    std::vector<bool> hadReadTheCloud;
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Succeed}) {
        launch.sdk.outcomes.signIn = outcome;
        launch.service.TrySignInIfUiIsNeeded(
            [&] { hadReadTheCloud.push_back(log.lines.back() == "GPG: Load save game success"); });
        Step();
        EXPECT_FALSE(launch.service.isUiLoginNeeded());
        EXPECT_EQ(LocalSave::gpgAutoConnect(), outcome == Outcome::Succeed);
    }
    EXPECT_THAT(hadReadTheCloud, ElementsAre(false, true));
}

TEST_F(GameService, TheProfileKeepsTheBestOfWhatItIsTold) {
    {
        Launch launch;
        SignIn(launch);
        // The lower value comes second, so keeping the latest would give 30. The achievement and
        // the score stay at the best, 40 (40'000 in milliseconds), while the event adds up to 70.
        for (const int value : {40, 30}) {
            launch.service.SetAchievementProgress(AchievementId::ach_do_moves_100, value, {});
            launch.service.ReportTimedScore(LeaderboardId::lb_total_time, std::chrono::seconds(value), {});
            launch.service.IncrementEvent(EventId::new_day, value);
        }
        // No event has this id; it must end as a logged error and not as an entry in the profile.
        launch.service.IncrementEvent(static_cast<EventId>(99), 1);
    }
    EXPECT_THAT(log.errors, ElementsAre("GPG: Unknown event id: 99"));
    // Never signs in: the profile it checks is the one read back from the file.
    const Launch launch;
    EXPECT_EQ(launch.sdk.profile().achievements.at("ach_do_moves_100"), 40);
    EXPECT_EQ(launch.sdk.profile().bestScores.at("lb_total_time"), 40'000);
    EXPECT_EQ(launch.sdk.profile().events.at("new_day"), 70);
}

TEST_F(GameService, TheCloudCopyIsNotWrittenUntilItHasBeenMerged) {
    PutInCloud(40);
    using Outcomes = LocalGameServices::Outcomes;
    // Four rounds: opening or reading the cloud copy either fails or gets no answer at all.
    for (const auto request : {&Outcomes::open, &Outcomes::read}) {
        for (const Outcome outcome : {Outcome::Fail, Outcome::NeverAnswer}) {
            {
                Launch launch;
                launch.sdk.outcomes.*request = outcome;
                SignIn(launch);
                // From here on the SDK would accept a save, so only the service's own refusal
                // keeps level 2 from replacing level 40.
                launch.sdk.outcomes = {};
                Reach(2);
                Save(launch);
            }
            EXPECT_EQ(LevelInCloud(), 40);
        }
    }
}

// The next save may be a long way off: a kill before it would lose what the cloud copy brought.
TEST_F(GameService, AMergeThatChangesTheStateIsSavedAtOnce) {
    PutInCloud(40);
    const auto savedLevel = [] {
        // The saved record is Base64 text; decoded, it has a header of four bytes and then JSON,
        // so the parsing starts at the fifth byte.
        const Bytes record = Base64::Decode(ReadFile("preferences.json")["Main"].text());
        return Json::Parse(std::string(record.begin() + 4, record.end()))["normal"]["levelNum"].As<int>();
    };
    Launch launch;
    // Lower than the cloud's 40, so the merge has to change the local state and with it the saved
    // file.
    Reach(14);
    SignIn(launch);
    EXPECT_EQ(savedLevel(), 40);

    // With the file gone, any save would create it again, so its absence below proves that an
    // unchanged merge writes nothing.
    std::filesystem::remove(DataPath("preferences.json"));
    launch.service.LoadGameStateFromCloud();  // as on a return to the game, with nothing new in it
    Step();
    EXPECT_FALSE(std::filesystem::exists(DataPath("preferences.json")));
}

TEST_F(GameService, ACloudCopyOfALaterVersionIsLeftAlone) {
    const std::string profile = R"({"savedGames":{"Lumbrel":"AwAAAA=="}})";
    Files::Write(DataPath("game_service.json"), profile);
    Launch launch;
    SignIn(launch);
    Save(launch);
    EXPECT_THAT(launch.sdk.profile().savedGames.at("Lumbrel"), ElementsAre(3, 0, 0, 0));

    // Also when it turns up after a sign-in whose own read went well.
    launch.sdk.DeleteSavedGame({"Lumbrel"}, {});
    SignIn(launch);
    // Goes straight to the SDK, as another device would, so the service learns of the copy only
    // from the load that follows.
    launch.sdk.CommitSavedGame({"Lumbrel"}, {4, 0, 0, 0}, {});
    launch.service.LoadGameStateFromCloud();
    Step();
    Save(launch);
    EXPECT_THAT(launch.sdk.profile().savedGames.at("Lumbrel"), ElementsAre(4, 0, 0, 0));
}

// Damaged in the cloud, on the way or by another device: a save has to be able to mend it.
TEST_F(GameService, ACloudCopyThatCannotBeReadIsReplacedByTheNextSave) {
    PutInCloud(40);
    // The record is copied out before the temporary Launch ends, so it does not refer into a
    // profile that is gone.
    const GameServicesSdk::Data record = Launch().sdk.profile().savedGames.at("Lumbrel");
    const std::string_view strangeSkin =
        R"({"normal": {"levelNum": 40, "reached": true}, "unlockedSkins": [256]})";
    // The header and the level are in order here and only the skin is not, yet the level of 40
    // must be refused along with it.
    GameServicesSdk::Data withStrangeSkin = {2, 0, 0, 0};
    withStrangeSkin.insert(withStrangeSkin.end(), strangeSkin.begin(), strangeSkin.end());
    // These begin with a byte above the version, as a later version's record does.
    const GameServicesSdk::Data headerless(record.begin() + 4, record.end());
    const std::string text = Base64::Encode(record);
    // Unlike the later versions 3 0 0 0 and 4 0 0 0 in the test above, which are left alone, the
    // three bytes after the first are not zero.
    GameServicesSdk::Data tornHeader = {200, 1, 2, 3};
    tornHeader.insert(tornHeader.end(), headerless.begin(), headerless.end());

    // In order: half a record, a header one byte short, the strange skin, a record without its
    // header, the record as Base64 text, and one with a torn header.
    for (const GameServicesSdk::Data& copy :
         {GameServicesSdk::Data(record.begin(), record.begin() + std::ssize(record) / 2),
          GameServicesSdk::Data{2, 0, 0}, withStrangeSkin, headerless,
          GameServicesSdk::Data(text.begin(), text.end()), tornHeader}) {
        {
            Launch launch;
            SignIn(launch);
            launch.sdk.CommitSavedGame({"Lumbrel"}, copy, {});
        }
        // Drops the lines of the launches before, so that the count below belongs to this copy
        // alone.
        log.lines.clear();
        {
            Launch launch;
            SignIn(launch);
            EXPECT_EQ(level(), 1) << "nothing of it is taken";
            // Reads the same damaged copy a second time; the message must still be logged only
            // once.
            launch.service.LoadGameStateFromCloud();  // as on a return to the game
            Step();
            Reach(2);
            Save(launch);
        }
        EXPECT_EQ(
            std::ranges::count(log.lines, "GPG: The cloud copy cannot be read; the next save replaces it"),
            1);
        // A fresh launch reads 2, below the 40 in most of the damaged copies, so the save replaced
        // the copy and took nothing from it.
        EXPECT_EQ(LevelInCloud(), 2) << copy.size() << " bytes";
    }
}

TEST_F(GameService, OnlyTheServicesNamesOfAchievementsAreTakenForThem) {
    // Two bare numbers and a name with a trailing space stand beside one real name. A lenient
    // conversion from text to id would let them through.
    Files::Write(
        DataPath("game_service.json"),
        R"({"achievements": {"31": 100, "0": 100, "ach_check_credits": 100, "ach_do_moves_100 ": 100}})");
    Launch launch;
    SignIn(launch);
    std::vector<AchievementId> known;
    launch.service.LoadAchievementsState([&](const PlatformGameService::Achievements& achievements) {
        for (const auto& [id, record] : achievements) known.push_back(id);
    });
    Step();
    EXPECT_THAT(known, ElementsAre(AchievementId::ach_check_credits));
}

TEST_F(GameService, ClearingDeletesTheCloudCopyForGoodOrSaysThatItCouldNot) {
    PutInCloud(40);
    int completions = 0;
    {
        Launch launch;
        SignIn(launch);
        // A failed deletion still has to complete, with an error in the log, or the caller would
        // wait forever.
        launch.sdk.outcomes.remove = Outcome::Fail;
        launch.service.ClearGameStateInCloud([&] { ++completions; });
        Step();
        EXPECT_THAT(log.errors, ElementsAre("GPG: Delete save game error: InternalError"));

        launch.sdk.outcomes = {};
        launch.service.ClearGameStateInCloud([&] { ++completions; });
        // Asked for before the deletion has been answered. If this save came through afterwards,
        // it would bring back level 40.
        launch.service.SaveGameStateToCloud();
        LocalSave::Clear();
        Step();
        Save(launch);
    }
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(LevelInCloud(), 1);
}

TEST_F(StandIns, EveryAchievementHasOneGoal) {
    std::vector<AchievementId> ids;
    for (const AchievementGoal& goal : AchievementGoal::All()) ids.push_back(goal.id);
    // Fails on a missing goal and on a second goal for the same id; the order does not matter.
    EXPECT_THAT(ids, testing::UnorderedElementsAreArray(EnumHelper<AchievementId>::Values()));
}

TEST_F(StandIns, DaysInARowCountFromTheFirstLaunch) {
    // Calendar days count, not spans of 24 hours: 22:00 to 07:00 makes day 2, a second launch that
    // day changes nothing, and 01:00 the next night makes day 3. The gap from the 3rd to the 6th
    // starts again at 1.
    const std::pair<std::string_view, int> launches[] = {
        {"2026-03-01T22:00:00", 1}, {"2026-03-02T07:00:00", 2}, {"2026-03-02T23:00:00", 2},
        {"2026-03-03T01:00:00", 3}, {"2026-03-06T12:00:00", 1}, {"2026-03-07T12:00:00", 2}};
    for (const auto& [time, days] : launches) {
        SetNow(time);
        TimeStatistics::Init();
        EXPECT_EQ(TimeStatistics::GetDaysInRow(), days) << time;
    }
}

TEST_F(StandIns, AVideoIsLoadedOnceTheNetworkIsReadyAndAgainAfterAnyMishap) {
    GameAds::Init();
    network->LoadAds();  // too early
    Step();
    EXPECT_TRUE(GameAds::isRewardedAdLoaded());

    // The loaded video is lost and the next load is made to fail, so two mishaps follow each
    // other. Exactly one error is expected within the 105 frames.
    sdks.ads.onVideoExpired();
    sdks.ads.outcomes.load = Outcome::Fail;
    Step(105);
    EXPECT_FALSE(GameAds::isRewardedAdLoaded());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("MoPub Rewarded: Load failed: ")));
    sdks.ads.outcomes = {};
    // Nothing here asks for a load: the network has to try again by itself for the videos below to
    // be shown.
    Step(105);

    std::vector<bool> rewards;
    for (const bool isWatched : {true, false}) {
        GameAds::ShowRewardedAdsWithErrorPopups([&](bool rewarded) { rewards.push_back(rewarded); });
        // Stands for the player closing the video, at its end or too early. The frames after it
        // let the next video load before the loop shows it.
        sdks.ads.Close(isWatched);
        Step();
    }
    EXPECT_THAT(rewards, ElementsAre(true, false));
}

TEST_F(StandIns, ConsentToPersonalisedAdvertsIsNotPresumedAndOptingOutLasts) {
    sdks.ads.Initialize({});
    Step();
    EXPECT_FALSE(sdks.ads.hasConsent());

    // Replaces the stored answer, so that there is a consent to withdraw.
    Files::Write(DataPath("ads.json"), R"({"hasConsent": true})");
    GameAds::Init();
    Step();
    EXPECT_TRUE(GameAds::personalizedAds());
    GameAds::setPersonalizedAds(false);

    // A second instance over the same data folder plays the next run; it can know of the opt-out
    // only from what was stored.
    LocalAds nextRun(sdks.replies);
    nextRun.Initialize({});
    Step();
    EXPECT_FALSE(nextRun.hasConsent());
}

TEST_F(StandIns, RemindersAreSetForTheTimeOfTheLastOpening) {
    SetNow("2026-01-30T08:15:00");
    LocalNotifications::Init();
    // The game is left at 21:30, but the reminders keep to the opening at 08:15, three and seven
    // days on: 2 and 6 February.
    SetNow("2026-01-30T21:30:00");
    LocalNotifications::OnApplicationBackground();
    const Json pending = ReadFile("notifications.json");
    EXPECT_EQ(pending["3"]["fireTime"].text(), "2026-02-02T08:15:00");
    EXPECT_EQ(pending["7"]["fireTime"].text(), "2026-02-06T08:15:00");
    EXPECT_EQ(pending["7"]["channel"].text(), "com.quildev.lumbrel.channel");

    GlobalConfig::DebugLogs = true;
    sdks.notifications.tappedId = 7;
    LocalNotifications::OnApplicationForeground();
    EXPECT_THAT(log.lines, Contains("Flurry Event: App Opened:\nNotificationId: 7\nColor: "
                                    + pending["7"]["color"].text()));

    LocalNotifications::enabled = false;
    // Going to the background while disabled must also remove the reminders set earlier, not just
    // add none.
    LocalNotifications::OnApplicationBackground();
    EXPECT_THAT(ReadFile("notifications.json").members(), IsEmpty());
}

TEST_F(StandIns, TheCrashLogGetsEveryLineAndStaysBounded) {
    const std::filesystem::path file = DataPath("crash.log");
    sdks.crashReports.checkOutcome = Outcome::Fail;
    FirebaseEvents::Init();
    Step();
    EXPECT_THAT(log.errors, ElementsAre("Could not resolve all Firebase dependencies: Unavailable"));
    // After a failed check no crash log may be started; the second Init below has to recover from
    // that.
    EXPECT_FALSE(exists(file));

    sdks.crashReports.checkOutcome = Outcome::Succeed;
    FirebaseEvents::Init();
    Step();
    EXPECT_THAT(Files::ReadText(file), HasSubstr("Launch counter: 0"));
    // Each line is padded to over 10,000 characters, so 200 of them come to more than two million.
    // The newest must survive and the launch line, written first, must be gone.
    for (int i = 0; i < 200; ++i) Log::Info("{} {:x<10000}", i, "");
    EXPECT_LE(file_size(file), BoundedLog::kMaxFileBytes);
    EXPECT_THAT(Files::ReadText(file), AllOf(HasSubstr(" 199 x"), Not(HasSubstr("Launch counter"))));
}

}  // namespace
}  // namespace lumbrel
