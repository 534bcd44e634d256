// JSON, Base64, dates and the preferences store.

#include <gmock/gmock.h>

#include <thread>

#include "engine/os/calendar.h"
#include "engine/os/frame_clock.h"
#include "engine/os/storage/base64.h"
#include "engine/os/storage/json.h"
#include "engine/os/storage/preferences.h"
#include "support/data_path.h"
#include "support/log_capture.h"

namespace lumbrel {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, WritesWhatItReadInOrderAndCompactly) {
    // The long number is 2^53 + 1, which a double cannot hold: read as one, it would come back
    // ending in 2. The \n is an escape inside the JSON, as the literal is raw.
    const Json json =
        Json::Parse(R"({"z": [1, -2.5, null, {}], "a": {"é\n": true}, "n": 9007199254740993, "e": []})");
    EXPECT_EQ(json.ToString(), R"({"z":[1,-2.5,null,{}],"a":{"é\n":true},"n":9007199254740993,"e":[]})");
}

TEST(Json, ErrorsNameTheFileAndTheField) {
    Files::Write(DataPath("look.json"),
                 R"({"faces": [{"top": "#FF800080"}, {"top": "#FF80", "size": [1, 3e9]}]})");
    const Json look = Json::Load(DataPath("look.json"));
    const Json::Array& faces = look["faces"].items();
    EXPECT_EQ(ToBytes(faces[0]["top"].As<Color>()), (Color32{255, 128, 0, 128}));
    EXPECT_EQ(faces[0].Get("gloss", 0.5f), 0.5f);

    // The message gives the path down to the element at fault. 3e9 is whole but too large for an
    // int. The last case shows that a default stands in for a missing field, not for one of the
    // wrong kind.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { faces[1]["top"].As<Color>(); }, "look.json: faces[1].top: expected a colour"},
        {[&] { faces[1]["size"].As<Vec2i>(); }, "look.json: faces[1].size[1]: expected a whole number"},
        {[&] { faces[1]["size"].As<Vec3>(); }, "look.json: faces[1].size: expected a list of 3"},
        {[&] { faces[0]["side"]; }, "look.json: faces[0]: \"side\" is missing"},
        {[&] { look.Get("faces", 0); }, "look.json: faces: expected a whole number"},
    };
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<FileError>(HasSubstr(message)));
}

TEST(Json, RefusesTextThatIsBrokenOrTooDeep) {
    // The brackets match, so depth alone is the reason to refuse it. A parser that calls itself
    // for each level could run out of stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "{", "{} x", "[1,]", "\"\xFF\"", "1e999", deep}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 10);
    }
    // 2^32 is sound JSON, so the error comes from the conversion; cut to 32 bits it would silently
    // become 0.
    EXPECT_THROW(Json::Parse("4294967296").As<int>(), JsonError);
}

TEST(Base64, PadsAndRefusesOtherText) {
    // The last bytes give the sextets 62, 62, 63 and 63, which are the two signs that the URL form
    // of Base64 writes differently.
    const std::pair<Bytes, std::string> cases[] = {
        {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{0xFB, 0xEF, 0xFF, 0, 1, 2}, "++//AAEC"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: padding left out, a single sextet that cannot fill a byte, more text after the
    // padding, and the URL form's signs.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm-_"})
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
}

TEST(DateTime, ReadsAndWritesBothForms) {
    // Midnight and noon are both hour 12, told apart by AM and PM. The en-US form pads minutes,
    // seconds and the year, but not the month, day or hour.
    const std::pair<std::string, std::string> cases[] = {
        {"2026-01-05T00:05:09", "1/5/2026 12:05:09 AM"},
        {"2024-02-29T12:00:00", "2/29/2024 12:00:00 PM"},
        {"2026-12-31T23:59:59", "12/31/2026 11:59:59 PM"},
        {"0001-01-01T00:00:00", "1/1/0001 12:00:00 AM"},
    };
    for (const auto& [iso, enUs] : cases) {
        EXPECT_EQ(DateTime::ParseIso(iso).value().ToEnUs(), enUs);
        EXPECT_EQ(DateTime::ParseEnUs(enUs).value().ToIso(), iso);
    }
    // In turn: nothing at all, a day that February lacks, an hour beyond 12, text after the end,
    // and a negative day.
    for (const char* text : {"", "2/30/2026 1:00:00 AM", "1/5/2026 13:00:00 PM", "1/5/2026 1:00:00 AM!",
                             "1/-5/2026 1:00:00 AM"}) {
        EXPECT_FALSE(DateTime::ParseEnUs(text)) << text;
    }
}

TEST(Calendar, OnceSetMovesWithTheFrameClock) {
    const DateTime start = *DateTime::ParseIso("2026-12-31T23:59:59");
    Calendar::SetNow(start);
    // 25 frames of 0.1 s are 2.5 s, which gives 00:00:01.5 in the new year, written in whole
    // seconds.
    for (int i = 0; i < 25; ++i) FrameClock::BeginFrame(0.1f);
    EXPECT_EQ(Calendar::Now().ToIso(), "2027-01-01T00:00:01");
    // Only seconds have passed, but the date has changed: days are counted by the calendar, not in
    // spans of 24 hours.
    EXPECT_EQ(Calendar::Now().DaysSince(start), 1);
}

TEST(Preferences, KeepsOnlyWhatWasFlushedWithItsType) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("position", 1);
    Preferences::SetFloat("broken", NAN);
    Preferences::SetString("name", "Zoë \"Z\"");
    Preferences::Flush();
    // Never flushed, so closing the store drops it and the next read finds -3 from the file.
    Preferences::SetInt("count", 4);
    Preferences::Close();

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("position"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"");
    // The name is there but is text, so asking for a number gives the fallback. The NaN, which
    // JSON cannot write, is treated as if it had never been set.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("broken", -1), -1);
}

TEST(Preferences, ADamagedFileIsKeptAndTheStoreStartsFresh) {
    // A check that follows links would find nothing here and call the name free, so the first copy
    // must go to damaged2.
    fs::create_symlink("nowhere",
                       DataPath("preferences.json.damaged"));  // taken, though by a link to nothing
    const std::pair<std::string, std::string> cases[] = {
        {R"({"count": 1, "na)", "preferences.json.damaged2"},
        {"[]", "preferences.json.damaged3"},
    };
    for (const auto& [contents, keptAs] : cases) {
        const LogCapture log;
        Files::Write(DataPath("preferences.json"), contents);
        // Makes the next read load the file just written, not the values held from before.
        Preferences::Close();
        EXPECT_EQ(Preferences::GetInt("count", -1), -1);
        Preferences::Flush();
        EXPECT_EQ(Files::ReadText(DataPath(keptAs)), contents);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(keptAs)));
    }
}

TEST(Preferences, AValueOfAnotherKindCostsOnlyItselfAndIsKeptInACopy) {
    const std::string file =
        R"({"list": [1], "count": 1, "flag": true, "none": null, "object": {}, "wide": 3000000000,)"
        R"( "far": 1e300, "name": "x"})";
    Files::Write(DataPath("preferences.json"), file);
    // Must stand before the first read, which loads the file and logs what is wrong with it.
    const LogCapture log;
    EXPECT_EQ(Preferences::GetInt("count"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "x");
    for (const char* key : {"list", "flag", "none", "object", "wide", "far"}) {
        EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
        EXPECT_EQ(Preferences::GetFloat(key, -1), -1) << key;
        EXPECT_EQ(Preferences::GetString(key, "-"), "-") << key;
    }
    // One for each of the six bad keys and one for the copy. The eighteen reads above add none, so
    // each fault is reported once.
    EXPECT_EQ(log.errors.size(), 7);
    EXPECT_THAT(log.errors, Contains(HasSubstr("list")));
    EXPECT_THAT(log.errors, Contains(HasSubstr("kept as preferences.json.damaged")));
    Preferences::Flush();
    // Only the two good values go back to the file; the copy holds the old text to the letter.
    EXPECT_EQ(Files::ReadText(DataPath("preferences.json")), R"({"count":1,"name":"x"})");
    EXPECT_EQ(Files::ReadText(DataPath("preferences.json.damaged")), file);
}

// As two windows of the game do when the desktop closes both.
TEST(Files, TwoWritersAtOnceLeaveOneOfTheTwoTexts) {
    // Very different lengths, so a mixture or a half-written text matches neither.
    const std::string texts[] = {std::string(5000, 'a'), "b"};
    const auto writeOften = [&](const std::string& text) {
        for (int i = 0; i < 20; ++i) {
            ASSERT_NO_THROW(Files::Write(DataPath("shared"), text));
            ASSERT_THAT(texts, testing::Contains(Files::ReadText(DataPath("shared"))));
        }
    };
    // The thread joins at the end of the test, before the texts and the lambda it uses are
    // destroyed, as they are declared earlier.
    const std::jthread other(writeOften, texts[0]);
    writeOften(texts[1]);
}

TEST(Preferences, AFailedFlushIsLoggedAndLeavesTheOldFile) {
    Preferences::SetInt("count", 1);
    Preferences::Flush();
    // A directory takes the name of the temporary file that the flush writes first, so the write
    // fails before it touches the real file.
    fs::create_directory(DataPath("preferences.json.tmp"));

    const LogCapture log;
    Preferences::SetInt("count", 2);
    Preferences::Flush();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("preferences.json")));
    EXPECT_EQ(Files::ReadText(DataPath("preferences.json")), R"({"count":1})");
}

}  // namespace
}  // namespace lumbrel
