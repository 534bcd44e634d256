/*
 * Feeds arbitrary bytes to the parsers of levels, saved games, texts and remote settings, and
 * checks promises about the results. A target pairs a function that runs one input with one that
 * makes valid starting inputs. Input that a parser refuses in its expected way ends quietly, while
 * a broken promise throws. The game's state is static and shared by the targets, so those that
 * depend on it clear it before they begin, and inputs must run one at a time.
 */
#include "fuzz/fuzz_targets.h"

#include <glib.h>

#include <fstream>

#include "core/daily_hints.h"
#include "core/game_state_serialization.h"
#include "core/global_config.h"
#include "core/local_save.h"
#include "core/shared_data.h"
#include "core/text/locale.h"
#include "core/text/texts_table.h"
#include "engine/os/application.h"
#include "engine/os/log.h"
#include "engine/os/storage/base64.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_shaper.h"
#include "engine/text/typography.h"
#include "puzzle/levels/levels_collection_so.h"
#include "puzzle/logic/board_serialization.h"
#include "puzzle/logic/solver.h"
#include "services/game_service/statistics.h"
#include "services/remote_config.h"
#include "services/services_config.h"

namespace lumbrel {
namespace {

using Seeds = std::vector<std::string>;

// The promise is worded to finish the sentence, as in "It is not true that every glyph has a
// span". The handlers in the targets catch narrower errors of the parsers, so this one gets out to
// the caller.
void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(std::string("It is not true that ") + promise);
}

// A view without a copy, so the text must outlive it.
ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// ---- Levels

void RunBoardRecord(std::string_view input) {
    Board board;
    try {
        BoardSerialization::Deserialize(BytesOf(input), board);
    } catch (const RecordError&) {
        // The board was new, so untouched means empty: a reader that fails halfway must not leave
        // the towers it had already read.
        Require(board.towers.empty() && board.grid.width() == 0, "a bad record leaves the board untouched");
        return;
    }
    // Compares the second writing with the first, not with the input, which may be a valid record
    // without being laid out just as the writer would do it.
    const Bytes written = BoardSerialization::Serialize(board);
    Require(BoardSerialization::Serialize(BoardSerialization::Parse(written)) == written,
            "a board reads back as it was written");

    // The searches take a time that grows steeply with the towers.
    constexpr std::size_t kMostTowersToSolve = 40;
    if (board.towers.size() > kMostTowersToSolve) return;
    // The answers are dropped, as a board without a solution is a fair result. What counts is that
    // both searches come to an end without failing.
    Solver::GetRaiseUpSolution(board);
    Solver::GetSolution(board);
}

Seeds BoardRecordSeeds() {
    // The records below are taken from the shipped collection, which must be loaded before it is
    // asked for them.
    LevelsCollectionSO::LoadShipped();
    Seeds seeds;
    for (const ModeProgress position :
         {ModeProgress{GameMode::Tutorial, 1, 0}, {GameMode::Normal, 20, 0}, {GameMode::Hard, 501, 0}}) {
        BinaryReader reader = LevelsCollectionSO::instance->GetSubLevelBytes(position);
        // Takes all that the reader has left, which makes the seed exactly one record.
        const ByteView record = reader.ReadBytes(reader.remaining());
        seeds.emplace_back(record.begin(), record.end());
    }
    return seeds;
}

void RunModeBlock(std::string_view input) {
    constexpr GameMode kMode = GameMode::Normal;
    // The input stands in for the whole block of one mode. The name of the mode is fixed here, and
    // so the tutorial files that serve as seeds are read as Normal too.
    LevelsCollectionSO levels({{.gameMode = kMode, .bytes = {input.begin(), input.end()}}});
    try {
        levels.Load();
    } catch (const FileError&) {
        return;
    }
    // Levels count from 1 and sub-levels from 0. The totals come from the input itself, so this
    // walk also checks that what the block claims to hold can be fetched.
    for (int level = 1; level <= levels.GetTotalLevels(kMode); ++level) {
        for (int subLevel = 0; subLevel < levels.GetTotalSubLevels(kMode, level); ++subLevel) {
            BinaryReader record = levels.GetSubLevelBytes({kMode, level, subLevel});
            Board board;
            try {
                BoardSerialization::Deserialize(record, board);
            } catch (const RecordError&) {
                // A record is checked only when it is played.
            }
        }
    }
    LevelsCollectionSO::instance = nullptr;
}

Seeds ModeBlockSeeds() {
    return {Files::ReadText(Files::Asset("levels/tutorial.levels")),
            Files::ReadText(Files::Asset("levels/tutorial_raise.levels"))};
}

// ---- Saved games

// Loading merges into the running game, which would carry one input over into the next.
void ForgetGameState() {
    // A field that is added to the saved record must be cleared here as well. Otherwise the
    // read-back check could pass on a value left in memory that was never read.
    SharedData::progress = {};
    SharedData::skins = {};
    SharedData::crystalsIncome = SharedData::crystalsExpense = 0;
    SharedData::skipsIncome = SharedData::skipsExpense = 0;
    SharedData::mainTutorialCompleted = SharedData::rotateBoardTutorialCompleted = false;
    SharedData::mainMenuFound = SharedData::skinsShopFound = false;
}

std::string GameStateRecord() {
    const Bytes record = GameStateSerialization::ToBytes();
    return {record.begin(), record.end()};
}

void RequireGameStateReadsBack() {
    const std::string record = GameStateRecord();
    // Without this a loader that reads nothing would still pass, since the old state would be
    // written out again.
    ForgetGameState();
    Require(GameStateSerialization::LoadFrom(BytesOf(record)), "the game can read the record that it wrote");
    Require(GameStateRecord() == record, "a game state reads back as it was written");
}

void RunGameState(std::string_view input) {
    ForgetGameState();
    const std::string before = GameStateRecord();
    // Encoded first, so that the raw bytes get past the Base64 layer and reach the parser of the
    // record. Below, the same input is tried as the encoded text itself.
    if (!GameStateSerialization::Load(Base64::Encode(BytesOf(input)))) {
        // Loading merges, so a record that fails midway could leave part of itself behind; the
        // comparison with the cleared state shows that.
        Require(GameStateRecord() == before, "a bad record changes nothing");
    }
    GameStateSerialization::Load(input);
    // The sum is not used; it is worked out to see that loaded progress, however odd, can be
    // counted.
    SharedData::progress.totalLevelsComplete();
    RequireGameStateReadsBack();
}

Seeds GameStateSeeds() {
    ForgetGameState();
    SharedData::progress.Set({GameMode::Hard, 12, 2});
    SharedData::progress.SetModeReached(GameMode::Hard);
    SharedData::skipsIncome = 7;
    SharedData::skins.Unlock(SkinId::Wood);
    const std::string record = GameStateRecord();
    // Three forms: the raw record, its Base64 text, and JSON behind four bytes. The explicit
    // length 4 is needed, because the string would otherwise end at its first zero byte.
    return {record, Base64::Encode(BytesOf(record)),
            std::string("\1\0\0\0", 4) + R"({"raise":{"levelNum":3,"reached":true},"numCrystals":40})"};
}

std::filesystem::path PreferencesFile() {
    return Files::dataFolder() / "preferences.json";
}

// What a run of the game does with its store.
void LoadPlayAndSave() {
    // Closing the store and forgetting the state makes the load below start from the file, as a
    // new process would.
    Preferences::Close();
    ForgetGameState();
    LocalSave::Load();
    Locale::SetLanguage(LocalSave::choosenLanguage());
    SharedData::progress.SetModeReached(LocalSave::lastGameMode());
    // Reading a setting and storing it again takes a strange value from the file through both the
    // getter and the setter.
    LocalSave::setCurrentSkin(LocalSave::currentSkin());
    LocalSave::setMainMenuScrollPosition(LocalSave::mainMenuScrollPosition());
    DailyHints::TopUp();
    TimeStatistics::Init();
    TimeStatistics::GetDaysInRow();
    MovesStatistics::OnTowerMoved();
    LocalSave::Save();
}

void RunPreferences(std::string_view input) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(PreferencesFile()) << input;
    LoadPlayAndSave();
    // The suffix is added to the file name itself, giving preferences.json.damaged. Removing a
    // file that is not there is no error, so this needs no test.
    std::filesystem::remove(PreferencesFile() += ".damaged");

    const std::string saved = GameStateRecord();
    // A second start from the file alone. What was in memory is dropped, so the comparison proves
    // that the state really was stored.
    Preferences::Close();
    ForgetGameState();
    LocalSave::Load();
    Require(GameStateRecord() == saved, "the next start finds what was saved");
}

Seeds PreferencesSeeds() {
    LoadPlayAndSave();
    // The second seed has the largest 32-bit integer as its count of days, where one more would
    // overflow, and a time one second before the new year.
    return {Files::ReadText(PreferencesFile()),
            R"({"Language":"Arabic","LastDateTime":"12/31/2025 11:59:59 PM","DaysInRow":2147483647})"};
}

// ---- Texts

void RunTextsTable(std::string_view input) {
    Locale::Init(input);
    // Arabic runs from right to left, and Turkish has its own capitals for i, so these take other
    // paths than English.
    for (const Language language : {Language::English, Language::Arabic, Language::Turkish}) {
        Locale::SetLanguage(language);
        Typography::ToUpper(LocaleStringFormat::Format("[LangName] 12"));
        // The input is used as a format string too, besides being the table that placeholders are
        // looked up in.
        LocaleStringFormat::Format(input);
    }
}

Seeds TextsTableSeeds() {
    const std::string shipped = Files::ReadText(Files::Asset(Locale::kTextsAsset));
    std::size_t end = 0;
    // Each search starts one past the last find, so the seed ends just before the third line
    // separator and stays small.
    for (int row = 0; row < 3; ++row) end = shipped.find(TextsTable::LinesSplitter, end + 1);
    return {shipped.substr(0, end)};
}

void RunRichText(std::string_view input) {
    RichText text;
    text.Parse(input, true);
    const std::string& plain = text.plain();
    // The length is given, so GLib does not stop at a zero byte but counts it as invalid.
    Require(g_utf8_validate_len(plain.data(), plain.size(), nullptr), "the plain text is valid UTF-8");
    // An empty text may have no spans, and back() must not be called then, so that case is tested
    // first.
    Require(plain.empty() || text.spans().back().end == std::ssize(plain), "the spans cover the text");

    ShapedText shaped;
    // The way of breaking lines follows from the input's length, so one input always gives the
    // same run: 10 bytes give mode 1, and 12 give mode 0.
    ShapeText(text,
              {.family = Typography::kDefaultFamily,
               .size = 40,
               .lineBreaks = static_cast<LineBreaks>(input.size() % 3),
               .wrapWidth = 300},
              shaped);
    for (const ShapedText::Glyph& glyph : shaped.glyphs) {
        Require(glyph.span >= 0 && glyph.span < std::ssize(text.spans()), "every glyph has a span");
        // One test covers both coordinates, because a sum with an infinity or a NaN in it is not
        // finite.
        Require(std::isfinite(glyph.origin.x + glyph.origin.y), "every glyph has a place");
    }
}

Seeds RichTextSeeds() {
    // The samples mix tags in both cases, colours with and without opacity, and scripts that need
    // joining, reordering or other fonts.
    return {"<b>Level</b> <size=60>12</size>\n<color=#FF8800>Hard</color> <COLOR=#00000080>mode</COLOR>",
            "العربية <b>12</b> हिन्दी 한국어 게임 日本語 Türkçe"};
}

// ---- The remote document

void RunRemoteDocument(std::string_view input) {
    // The initializer of a static runs once, so the services' settings are loaded for the first
    // input and kept for those after it.
    [[maybe_unused]] static const bool hasChecksumCode = (ServicesConfig::Load(), true);
    // A document may write over these two settings, so they are put back at the end and the next
    // input does not inherit them.
    const int dailyHintCredits = GlobalConfig::DailyHintCredits;
    const std::vector<GameMode> mainMenuModes = GlobalConfig::MainMenuModes;

    // No change that a fuzzer makes would keep the check sum right, so the input is signed here.
    RemoteConfig::Apply(input);
    // The check sum goes in front of the document that it was worked out from.
    RemoteConfig::Apply(RemoteConfig::CalcHash(input).append(input));

    ForgetGameState();
    // Stored settings go too, so that nothing kept from an earlier input bears on the top-up
    // below.
    Preferences::DeleteAll();
    SharedData::skipsIncome = 30;
    SharedData::skipsExpense = 28;
    DailyHints::TopUp();
    SharedData::progress.totalLevelsComplete();
    RequireGameStateReadsBack();

    GlobalConfig::DailyHintCredits = dailyHintCredits;
    GlobalConfig::MainMenuModes = mainMenuModes;
}

Seeds RemoteDocumentSeeds() {
    // The credits are 47 short of the largest 32-bit integer, which brings sums of hints close to
    // overflow. The other values mix types: a truth value as text, modes by name and by number,
    // and a fraction.
    return {R"({"Shared":{"GlobalConfig.DailyHintCredits":2147483600,"GlobalConfig.DebugLogs":"True",)"
            R"("GlobalConfig.MainMenuModes":["Hard",2],"GlobalConfig.CheckAdsPeriodSec":2.5}})",
            fmt::format(R"({{"{}":{{"GlobalConfig.GameName":"L\u00fcmbrel","GlobalConfig.AllSkins":[1]}}}})",
                        Application::version())};
}

constexpr FuzzTarget kTargets[] = {
    {"board_record", RunBoardRecord, BoardRecordSeeds},
    {"mode_block", RunModeBlock, ModeBlockSeeds},
    {"game_state", RunGameState, GameStateSeeds},
    {"preferences", RunPreferences, PreferencesSeeds},
    {"texts_table", RunTextsTable, TextsTableSeeds},
    {"rich_text", RunRichText, RichTextSeeds},
    {"remote_document", RunRemoteDocument, RemoteDocumentSeeds},
};

}  // namespace

// The table is static, so the span stays valid for the life of the process.
std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

}  // namespace lumbrel
