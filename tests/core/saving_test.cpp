// Positions, the game-state record, the settings store and the daily hints.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/crystals_in_play.h"
#include "core/daily_hints.h"
#include "core/game_state_serialization.h"
#include "core/global_config.h"
#include "core/local_save.h"
#include "core/service_settings.h"
#include "core/shared_data.h"
#include "engine/math/random.h"
#include "engine/os/storage/base64.h"
#include "support/data_path.h"
#include "support/log_capture.h"

namespace lumbrel {
namespace {

using enum GameMode;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Builds a record as it is stored: the version in the first byte, three zero bytes, then the JSON
// from offset 4. Record(2, "{}") is six bytes long. The cast makes the sum join a character to a
// string.
Bytes Record(int version, std::string_view json) {
    const std::string text = static_cast<char>(version) + std::string(3, '\0').append(json);
    return {text.begin(), text.end()};
}

Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// A mode's position and its being reached are stored apart, as the flag beside each position in
// the written record shows, so a test that wants a mode to count has to set both.
void Reach(ModeProgress position) {
    SharedData::progress.SetModeReached(position.gameMode);
    SharedData::progress.Set(position);
}

// The level decides first and the part within it second, so 2.4 comes before 3.0. Positions of
// different modes may be tested for equality, which is false, but ordering them throws.
TEST(Progress, PositionsHaveAnOrderWithinOneModeOnly) {
    EXPECT_TRUE(ModeProgress::Make(Normal, 2, 4) < ModeProgress::Make(Normal, 3, 0));
    EXPECT_TRUE(ModeProgress::Make(Normal, 2, 1) >= ModeProgress::Make(Normal, 2, 0));
    EXPECT_FALSE(ModeProgress::Make(Normal, 2, 0) == ModeProgress::Make(Hard, 2, 0));
    // The matcher calls the lambda itself; a bare comparison would throw before it could be
    // matched.
    EXPECT_THAT(
        [] { return ModeProgress::Make(Normal, 2, 0) < ModeProgress::Make(Hard, 3, 0); },
        testing::ThrowsMessage<std::invalid_argument>("Cannot compare LevelInfo from different modes"));
}

TEST(Progress, OnlyMovesForwardAndCountsTheMenuModes) {
    GameProgress progress;
    // The second position lies behind the first in the same mode and must leave it at 5.2.
    for (const ModeProgress position :
         {ModeProgress{Normal, 5, 2}, {Normal, 5, 1}, {Raise, 3, 0}, {Tutorial, 2, 0}}) {
        progress.SetMax(position);
    }
    EXPECT_EQ(progress[Normal], (ModeProgress{Normal, 5, 2}));
    EXPECT_EQ(progress[Moves], (ModeProgress{Moves, 1, 0}));
    // The level a mode stands at is not complete yet: Normal at 5 gives 4, Raise at 3 gives 2, and
    // the modes still at 1 give none. The tutorial's level 2 is left out, which makes 6.
    EXPECT_EQ(progress.totalLevelsComplete(), 6);
}

// Compares whole records, so the order of the keys, the lack of spaces and the keys with default
// values are all fixed by this test. A change to the writer that only moves a field fails here.
TEST(GameState, WritesExactlyTheseBytes) {
    Reach({Hard, 12, 2});
    SharedData::crystalsIncome = 40;
    SharedData::skipsIncome = 9;
    SharedData::skipsExpense = 4;
    SharedData::mainMenuFound = true;
    SharedData::skins.Unlock(SkinId::Cards);
    const Bytes expected =
        Record(2, R"({"normal":{"levelNum":1,"subLevelIndex":0,"reached":false},)"
                  R"("hard":{"levelNum":12,"subLevelIndex":2,"reached":true},)"
                  R"("raise":{"levelNum":1,"subLevelIndex":0,"reached":false},)"
                  R"("moves":{"levelNum":1,"subLevelIndex":0,"reached":false},)"
                  R"("crystalsIncome":40,"crystalsExpense":0,"skipsIncome":9,"skipsExpense":4,)"
                  R"("mainTutorialCompleted":false,"rotateBoardTutorialCompleted":false,)"
                  R"("mainMenuFound":true,"skinsShopFound":false,"unlockedSkins":[1,17]})");
    EXPECT_EQ(GameStateSerialization::ToBytes(), expected);
}

TEST(GameState, AMergeKeepsTheBetterOfEverything) {
    Reach({Normal, 42, 0});
    Reach({Hard, 3, 0});
    SharedData::skipsIncome = 10;
    SharedData::skipsExpense = 2;
    SharedData::mainMenuFound = true;
    // Normal is ahead in memory and Hard in the record, by its part alone. Raise is far ahead but
    // not reached, so it must not count. The unknown key at the end has to be passed over.
    const Bytes record = Record(2, R"({
        "normal": {"levelNum": 30, "subLevelIndex": 1, "reached": true},
        "hard": {"levelNum": 3, "subLevelIndex": 1, "reached": true},
        "raise": {"levelNum": 99, "subLevelIndex": 0, "reached": false},
        "skipsIncome": 8, "skipsExpense": 7, "mainMenuFound": false, "skinsShopFound": true,
        "unlockedSkins": [1, 14, 17], "fromALaterVersion": {}})");
    EXPECT_TRUE(GameStateSerialization::LoadFrom(record));

    EXPECT_EQ(SharedData::progress[Normal], (ModeProgress{Normal, 42, 0}));
    EXPECT_EQ(SharedData::progress[Hard], (ModeProgress{Hard, 3, 1}));
    EXPECT_EQ(SharedData::progress[Raise], (ModeProgress{Raise, 1, 0}));
    EXPECT_FALSE(SharedData::progress.IsModeReached(Raise));
    // Income and expense are merged apart, each to its larger value: 10 - 7 = 3, though the two
    // copies held 8 and 1 by themselves.
    EXPECT_EQ(SharedData::totalSkips(), 3);
    EXPECT_TRUE(SharedData::mainMenuFound && SharedData::skinsShopFound);
    std::vector<SkinId> skins;
    SharedData::skins.CopyUnlockedTo(skins);
    EXPECT_THAT(skins, ElementsAre(SkinId::Default, SkinId::Monsters, SkinId::Cards));

    const Bytes merged = GameStateSerialization::ToBytes();
    // Clears the flag that the new skin raised, so that the second load can show that a skin
    // already owned does not raise it again. Loading the same record twice must leave the same
    // bytes.
    EXPECT_TRUE(std::exchange(SharedData::skins.isSomeNewSkinUnlocked, false));
    GameStateSerialization::LoadFrom(record);
    EXPECT_EQ(GameStateSerialization::ToBytes(), merged);
    EXPECT_FALSE(SharedData::skins.isSomeNewSkinUnlocked);
}

// Crystals still on their way to the counter are saved as credited, and those of the board in play, which a
// new start gives again, are left out. A stored record held the same when it was saved, so a merge compares
// like with like and counts nothing twice.
TEST(GameState, CrystalsInPlayAreSavedAsThePlayerWillHaveThem) {
    Reach({Normal, 7, 0});
    const struct {
        ModeProgress board;
        int collected, credited, inFlight, saved;
    } cases[] = {
        {{Normal, 6, 0}, 5, 0, 5, 15},  // a board left while its sparks fly
        {{Normal, 7, 0}, 5, 0, 5, 10},  // the board in play
        {{Normal, 7, 0}, 3, 2, 1, 10},
        {{Normal, 9, 0}, 5, 0, 5, 15},  // left for an earlier level, as the levels' loop does after the last
    };
    // The saved number is the income plus those in flight, less those collected if the board is at
    // the furthest position, here 7.0. The third case gives 12 + 1 - 3 = 10; the last board is not
    // at that position, so its 10 + 5 stay.
    for (const auto& [board, collected, credited, inFlight, saved] : cases) {
        // Loading a board has to start the count of collected crystals anew, or the five of one
        // case would be taken off in the next.
        CrystalsInPlay::OnBoardLoaded(board);
        for (int i = 0; i < collected; ++i) CrystalsInPlay::OnCollected();
        SharedData::crystalsIncome = 10 + credited;
        CrystalsInPlay::inFlight = inFlight;
        const Bytes record = GameStateSerialization::ToBytes();
        EXPECT_THAT(std::string(record.begin(), record.end()),
                    HasSubstr(fmt::format(R"("crystalsIncome":{},)", saved)));
    }
}

TEST(GameState, AMergeCountsCrystalsInPlayOnce) {
    Reach({Normal, 7, 0});
    CrystalsInPlay::OnBoardLoaded({Normal, 6, 0});
    CrystalsInPlay::inFlight = 5;
    SharedData::crystalsIncome = 10;
    // The board at 6.0 has been left, so this copy holds 10 + 5 = 15 although the counter still
    // shows 10.
    const Bytes own = GameStateSerialization::ToBytes();
    const struct {
        Bytes stored;
        int income;
    } cases[] = {
        {own, 10},  // a copy of its own, made while they flew
        {Record(2, R"({"crystalsIncome": 12})"), 10},
        {Record(2, R"({"crystalsIncome": 20})"), 15},
        {Record(1, R"({"numCrystals": 20})"), 15},
    };
    // The stored number is compared with the 15 that this state would save, and only the excess
    // goes to the counter: 12 adds nothing, and 20 adds 5 to the 10. The old key of version 1 is
    // treated alike.
    for (const auto& [stored, income] : cases) {
        SharedData::crystalsIncome = 10;
        EXPECT_TRUE(GameStateSerialization::LoadFrom(stored));
        EXPECT_EQ(SharedData::crystalsIncome, income) << std::string(stored.begin() + 4, stored.end());
    }

    // Three collected on the board in play, and credited: the other copy had two more than this one without
    // them.
    CrystalsInPlay::OnBoardLoaded({Normal, 7, 0});
    for (int i = 0; i < 3; ++i) CrystalsInPlay::OnCollected();
    CrystalsInPlay::inFlight = 0;
    SharedData::crystalsIncome = 13;
    GameStateSerialization::LoadFrom(Record(2, R"({"crystalsIncome": 12})"));
    // Without the three of the board in play this copy has 10, so the stored 12 adds 2 to the 13.
    EXPECT_EQ(SharedData::crystalsIncome, 15);

    // The modes merge first. This one moves the furthest position off the board in play, whose crystals are
    // then the player's, and so the counter is compared as it stands: taken before the modes, it would be 17.
    GameStateSerialization::LoadFrom(
        Record(2, R"({"normal": {"levelNum": 40, "reached": true}, "crystalsIncome": 14})"));
    // 15 against 14 adds nothing. With the three still taken off it would be 12 against 14, and 2
    // would be added.
    EXPECT_EQ(SharedData::crystalsIncome, 15);
}

// In version 1 the crystals are under "numCrystals", and the larger number wins, 40 over 25. Its
// "moves" entry is ignored although it is marked as reached, so that mode stays at level 1.
TEST(GameState, ReadsVersionOne) {
    SharedData::crystalsIncome = 25;
    GameStateSerialization::LoadFrom(Record(1, R"({"raise": {"levelNum": 7, "reached": true},
        "moves": {"levelNum": 9, "reached": true}, "numCrystals": 40, "mainTutorialCompleted": true})"));
    EXPECT_EQ(SharedData::progress[Raise].levelNum, 7);
    EXPECT_EQ(SharedData::progress[Moves].levelNum, 1);
    EXPECT_EQ(SharedData::crystalsIncome, 40);
    EXPECT_TRUE(SharedData::mainTutorialCompleted);
}

TEST(GameState, ABadRecordIsLoggedAndChangesNothing) {
    const std::string unreadable = "Game state deserialization error";
    // The first case is shorter than the four bytes before the JSON. The version is read as an
    // unsigned byte, so \xc8 is reported as 200. The rest have a known version and fail in their
    // content: wrong types, negative numbers or numbers too large.
    const std::pair<Bytes, std::string> cases[] = {
        {{1, 0, 0}, "Save: wrong data format"},
        {Record(3, "{}"), "Unknown save data version: 3"},
        // Damage, which only looks like a later version by its first byte.
        {Text(R"({"normal": {"levelNum": 30, "reached": true}})"), "Unknown save data version: 123"},
        {Text("AgAAAHt9"), "Unknown save data version: 65"},  // a record's Base64 text
        {Text("\xc8\x01\x02\x03{}"), "Unknown save data version: 200"},
        {Record(2, ""), unreadable},
        {Record(2, "[]"), unreadable},
        {Record(2, R"({"crystalsIncome": 5, "unlockedSkins": [2, "Wood"]})"), unreadable},
        {Record(2, R"({"unlockedSkins": [2, 70000]})"), unreadable},
        {Record(2, R"({"crystalsIncome": 5, "skipsIncome": 2147483647})"), unreadable},
        {Record(2, R"({"crystalsIncome": -1})"), unreadable},
        {Record(2, R"({"mainMenuFound": 1})"), unreadable},
        {Record(2, R"({"hard": {"levelNum": 2147483647, "reached": true}})"), unreadable},
        {Record(1, R"({"hard": {"levelNum": 4, "subLevelIndex": -1, "reached": true}})"), unreadable},
    };
    const Bytes before = GameStateSerialization::ToBytes();
    for (const auto& [record, error] : cases) {
        const LogCapture log;
        EXPECT_FALSE(GameStateSerialization::LoadFrom(record));
        EXPECT_EQ(log.errors.at(0), error);
        // Some records hold a valid crystal count ahead of the bad value. That the state is still
        // the same shows that a record is checked in full before any of it is applied.
        EXPECT_EQ(GameStateSerialization::ToBytes(), before);
    }

    const LogCapture log;
    GameStateSerialization::Load("not Base64!");
    // Exactly two errors are expected; the text of the second is left open.
    EXPECT_THAT(log.errors, ElementsAre(unreadable, _));
}

TEST(GameState, WhateverAMangledRecordLeavesCanBeSavedAndRead) {
    Reach({Normal, 123, 1});
    SharedData::crystalsIncome = 987654321;
    const Bytes sound = GameStateSerialization::ToBytes();
    // The fixed seed gives the same records in each run, so a failure can be repeated.
    Random random(1);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 400; ++i) {
        Bytes record = sound;
        // Half of the changes write a digit, which often leaves the JSON readable with another
        // number in it; a random byte alone would mostly test the parser.
        record[random.Index(std::ssize(record))] =
            random.Chance(0.5f) ? random.Index(256) : '0' + random.Index(10);
        // The index is below the size, so this always shortens the record, at times to nothing.
        if (random.Chance(0.2f)) record.resize(random.Index(std::ssize(record)));
        GameStateSerialization::LoadFrom(record);
        // What the mangled record left in memory must be written in a form that the reader
        // accepts. The state is not reset between rounds, so odd values that got in are carried on
        // to the next.
        EXPECT_TRUE(GameStateSerialization::LoadFrom(GameStateSerialization::ToBytes()));
    }
    // The capture keeps the many expected errors out of the test's output.
    testing::internal::GetCapturedStderr();
}

// The stored values name no usable mode or view, and 2 is no plain on or off. They are replaced
// without an error in the log, and their presence alone does not make this a later launch.
TEST(LocalSave, AFirstLaunchAndUnreadableValuesGiveTheDefaults) {
    Preferences::SetString("LastGameMode", "None");
    Preferences::SetString("CameraViewType", "99");
    Preferences::SetInt("Vibration", 2);
    const LogCapture log;
    LocalSave::Load();

    EXPECT_TRUE(LocalSave::firstLaunch);
    EXPECT_EQ(LocalSave::lastGameMode(), Tutorial);
    EXPECT_EQ(LocalSave::choosenLanguage(), Language::System);
    EXPECT_EQ(LocalSave::launchCounter(), 1);
    EXPECT_EQ(SharedData::cameraViewType, CameraViewType::DefaultView);
    EXPECT_FALSE(SharedData::vibrationOn);
    EXPECT_EQ(ServiceSettings::levelsCompleteAfterLastPopup, 50);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(LocalSave, WhatIsSavedComesBackFromTheFile) {
    Reach(SharedData::currentLevel = {Hard, 8, 1});
    SharedData::cameraViewType = CameraViewType::TopView;
    SharedData::crystalsTouch = 6;
    ServiceSettings::notificationsEnabled = false;
    LocalSave::Save();

    // Clears the state in memory so that the values expected below can only come from the load.
    SharedData::progress = {};
    SharedData::cameraViewType = {};
    SharedData::crystalsTouch = 0;
    ServiceSettings::notificationsEnabled = true;
    SharedData::currentLevel = {};
    // Closes the store, so that the load has to read the file again and not what the store still
    // holds.
    Preferences::Close();
    LocalSave::Load();
    EXPECT_FALSE(LocalSave::firstLaunch);
    EXPECT_EQ(SharedData::progress[Hard], (ModeProgress{Hard, 8, 1}));
    EXPECT_EQ(SharedData::cameraViewType, CameraViewType::TopView);
    EXPECT_EQ(SharedData::crystalsTouch, 6);
    EXPECT_FALSE(ServiceSettings::notificationsEnabled);

    // The current level was cleared above, and a save in that state must not replace the stored
    // mode, "Hard".
    LocalSave::Save();  // as when the window is closed while the game loads
    EXPECT_EQ(Preferences::GetString("LastGameMode"), "Hard");
}

// As the tilt's save and the board's do, when the tilt ends in the frame in which the board gives way.
TEST(LocalSave, EachOfTwoSavesInAFrameWritesTheStateAsItIsThen) {
    Reach(SharedData::currentLevel = {Normal, 43, 0});
    LocalSave::Save();
    Reach(SharedData::currentLevel = {Normal, 43, 1});
    SharedData::crystalsIncome = 2;
    // Nothing runs between the two saves, so this fails if the second is dropped as a repeat or if
    // the first one's state is written for both.
    LocalSave::Save();

    SharedData::progress = {};
    SharedData::crystalsIncome = 0;
    Preferences::Close();
    LocalSave::Load();
    EXPECT_EQ(SharedData::progress[Normal], (ModeProgress{Normal, 43, 1}));
    EXPECT_EQ(SharedData::crystalsIncome, 2);
}

// A later version's record, or one edited by hand, is kept with its file before anything can write over it.
// The game goes on with the state it had, and with the other settings.
TEST(LocalSave, ARecordThatCannotBeReadIsKeptWithItsFile) {
    Reach({Normal, 14, 0});
    SharedData::crystalsIncome = 30;
    SharedData::mainTutorialCompleted = true;
    const Bytes sound = GameStateSerialization::ToBytes();
    // The sound record is taken first and the state then cleared, so that any part of a refused
    // record that got through would show as a level, a count or a flag.
    SharedData::progress = {};
    SharedData::crystalsIncome = 0;
    SharedData::mainTutorialCompleted = false;
    // Cuts off the four leading bytes, swaps one piece of the JSON and puts a version 2 header
    // back. The piece must occur in the text, since replace throws if find gives npos.
    const auto edited = [&](std::string_view from, std::string_view to) {
        std::string json(sound.begin() + 4, sound.end());
        json.replace(json.find(from), from.size(), to);
        return Base64::Encode(Record(2, json));
    };
    Bytes later = sound;
    later[0] = 3;
    // A later version, a negative count, a Base64 text that lacks its first character, and a
    // number where a flag belongs.
    const std::string cases[] = {
        Base64::Encode(later),
        edited(R"("crystalsIncome":30)", R"("crystalsIncome":-1)"),
        Base64::Encode(sound).substr(1),
        edited(R"("mainMenuFound":false)", R"("mainMenuFound":1)"),
    };
    int damaged = 0;
    for (const std::string& record : cases) {
        // The doubled braces are how fmt writes a single one.
        const std::string file =
            fmt::format(R"({{"Main":"{}","LastGameMode":"Normal","Language":"German"}})", record);
        Files::Write(DataPath("preferences.json"), file);
        Preferences::Close();
        const LogCapture log;
        LocalSave::Load();
        EXPECT_FALSE(LocalSave::firstLaunch);
        EXPECT_EQ(SharedData::progress[Normal].levelNum, 1);
        EXPECT_EQ(SharedData::crystalsIncome, 0);
        EXPECT_EQ(LocalSave::choosenLanguage(), Language::German);
        // This save writes over preferences.json, so the copy checked below must have been made
        // before it.
        LocalSave::Save();

        // The files kept in earlier rounds stay, so the names count up: .damaged, then .damaged2,
        // .damaged3 and .damaged4.
        const std::string keptAs =
            ++damaged == 1 ? "preferences.json.damaged" : fmt::format("preferences.json.damaged{}", damaged);
        EXPECT_EQ(Files::ReadText(DataPath(keptAs)), file) << record;
        EXPECT_THAT(log.errors, Contains(HasSubstr("kept as " + keptAs)));
    }
}

TEST(LocalSave, AfterClearNothingIsSaved) {
    Reach(SharedData::currentLevel = {Normal, 20, 0});
    LocalSave::Save();
    LocalSave::Clear();
    // The level is still in memory, but a save after Clear must not bring it back, so the file
    // stays an empty object.
    LocalSave::Save();
    EXPECT_EQ(Files::ReadText(DataPath("preferences.json")), "{}");
}

TEST(LocalSave, TakesOverTheInstantAppCookie) {
    const std::filesystem::path cookie = DataPath("instant_app_cookie");
    // The JSON breaks off after its first brace. Such a cookie is not taken over, and it is not
    // deleted either.
    Files::Write(cookie, Record(2, "{"));
    LocalSave::Load();
    EXPECT_EQ(LocalSave::lastGameMode(), Tutorial) << "a damaged one skips no tutorial";
    EXPECT_TRUE(exists(cookie));

    Files::Write(cookie, Record(2, R"({"normal": {"levelNum": 6, "reached": true}})"));
    // A directory in the place of the store's temporary file makes its write fail. The cookie is
    // then the only copy on disk and has to stay until a write succeeds.
    std::filesystem::create_directory(DataPath("preferences.json.tmp"));
    LocalSave::Load();
    EXPECT_TRUE(exists(cookie)) << "the store could not keep it";
    std::filesystem::remove(DataPath("preferences.json.tmp"));

    // The failed attempt may have left its progress in memory, so it is cleared before the load
    // that is to succeed.
    SharedData::progress = {};
    Preferences::Close();
    LocalSave::Load();
    EXPECT_TRUE(LocalSave::firstLaunch);
    EXPECT_EQ(LocalSave::lastGameMode(), Normal);
    EXPECT_EQ(SharedData::progress[Normal].levelNum, 6);
    EXPECT_FALSE(exists(cookie));

    // Kept before the cookie went, should the game end before it first saves.
    SharedData::progress = {};
    // With the cookie gone, this load can find level 6 only in the store's own file, and it no
    // longer counts as the first launch.
    Preferences::Close();
    LocalSave::Load();
    EXPECT_FALSE(LocalSave::firstLaunch);
    EXPECT_EQ(SharedData::progress[Normal].levelNum, 6);
}

TEST(DailyHints, RaiseTheCreditsToFiveOnceACalendarDay) {
    struct Visit {
        const char* time;
        int creditsBefore, creditsAfter;
    };
    // The visits share their state, so their order matters. Ten minutes after midnight's far side
    // a new day fills 3 up to 5; 7 is not lowered; a clock set back to the 2nd gives nothing; and
    // the 3rd still pays on its second visit, as the first one added nothing.
    constexpr Visit kVisits[] = {
        {"2026-03-01T23:50:00", 0, 5}, {"2026-03-01T23:59:00", 1, 1}, {"2026-03-02T00:01:00", 3, 5},
        {"2026-03-03T12:00:00", 7, 7}, {"2026-03-02T12:00:00", 0, 0}, {"2026-03-03T12:00:00", 0, 5},
    };
    for (const Visit& visit : kVisits) {
        Calendar::SetNow(*DateTime::ParseIso(visit.time));
        // The balance is income less expense, so both are moved: the expense grows by 9 a visit,
        // and the income is set to leave the wanted credits. A top-up that looked at the income
        // alone would fail.
        SharedData::skipsExpense += 9;
        SharedData::skipsIncome = SharedData::skipsExpense + visit.creditsBefore;
        DailyHints::TopUp();
        EXPECT_EQ(SharedData::totalSkips(), visit.creditsAfter) << visit.time;
    }

    for (const int setting : {INT_MIN, INT_MAX}) {
        // Moves on a day so that a top-up is due for each setting.
        Calendar::SetNow(Calendar::Now().AddDays(1));
        GlobalConfig::DailyHintCredits = setting;
        DailyHints::TopUp();
        // The last visit left 5 credits, so neither extreme may lower them. The expense has grown
        // by 54 by now, and adding INT_MAX to it would pass the range of an int.
        EXPECT_GE(SharedData::totalSkips(), 5) << setting;
    }
}

}  // namespace
}  // namespace lumbrel
