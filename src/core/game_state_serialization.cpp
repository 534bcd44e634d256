#include "core/game_state_serialization.h"

#include <algorithm>

#include "core/crystals_in_play.h"
#include "core/shared_data.h"
#include "engine/os/log.h"
#include "engine/os/storage/base64.h"
#include "engine/os/storage/json.h"

namespace lumbrel {
namespace {

constexpr std::uint8_t kVersion = 2;
constexpr std::size_t kHeaderSize = 4;

// Far beyond any real game, and small enough that sums and short forms of them fit an int.
constexpr int kMaxLevelNum = 1'000'000;
constexpr int kMaxSubLevelIndex = 255;
constexpr int kMaxCounter = 1'000'000'000;
// Leaves room for skins to come, and keeps their list short.
constexpr int kMaxSkinId = 255;

int NumberUpTo(int highest, const Json& value) {
    const int number = value.As<int>();
    if (number < 0 || number > highest) value.Fail("the number is out of range");
    return number;
}

// A field that is missing reads as 0, which adds nothing to a merge.
int ReadNumber(const Json& object, std::string_view name, int highest) {
    const Json* const value = object.Find(name);
    return value ? NumberUpTo(highest, *value) : 0;
}

// A skin that this version does not know is kept for the version that does.
std::vector<SkinId> ReadSkins(const Json& list) {
    std::vector<SkinId> skins;
    for (const Json& skin : list.items()) skins.push_back(static_cast<SkinId>(NumberUpTo(kMaxSkinId, skin)));
    return skins;
}

struct ModeData {
    int levelNum = 0;
    int subLevelIndex = 0;
    bool reached = false;

    static ModeData Of(GameMode mode) {
        const ModeProgress furthest = SharedData::progress[mode];
        return {furthest.levelNum, furthest.subLevelIndex, SharedData::progress.IsModeReached(mode)};
    }

    Json ToJson() const {
        return Json::Object{{"levelNum", levelNum}, {"subLevelIndex", subLevelIndex}, {"reached", reached}};
    }

    void MergeInto(GameMode mode) const {
        if (!reached) return;
        SharedData::progress.SetModeReached(mode);
        SharedData::progress.SetMax({mode, levelNum, subLevelIndex});
    }
};

void FromJson(const Json& json, ModeData& mode) {
    mode = {ReadNumber(json, "levelNum", kMaxLevelNum), ReadNumber(json, "subLevelIndex", kMaxSubLevelIndex),
            json.Get("reached", false)};
}

// A total as the record holds it, with what is in play: added where the game will still add it, and taken off
// where a new start would give it again.
struct Counter {
    int* total;
    int (*inPlay)() = nullptr;

    int inPlayNow() const { return inPlay ? inPlay() : 0; }
    int saved() const { return *total + inPlayNow(); }
    // A stored value holds what was in play when it was saved, so it is compared with the saved form.
    void Merge(int stored) const {
        const int now = inPlayNow();
        *total = std::max(*total + now, stored) - now;
    }
};

// The fields of a record, each bound to the state that it saves, in the order of writing.
struct Layout {
    template <class Target>
    struct Field {
        std::string_view name;
        Target target;
    };

    std::vector<Field<GameMode>> modes;
    std::vector<Field<Counter>> counters;
    std::vector<Field<bool*>> flags;
};

constexpr Counter kCrystalsIncome{&SharedData::crystalsIncome, &CrystalsInPlay::toSave};

constexpr std::string_view kSkinsField = "unlockedSkins";

const Layout kDataVersion1 = {
    .modes = {{"normal", GameMode::Normal}, {"hard", GameMode::Hard}, {"raise", GameMode::Raise}},
    .counters = {{"numCrystals", kCrystalsIncome}},
    .flags = {{"mainTutorialCompleted", &SharedData::mainTutorialCompleted},
              {"rotateBoardTutorialCompleted", &SharedData::rotateBoardTutorialCompleted}},
};

const Layout kDataVersion2 = {
    .modes = {{"normal", GameMode::Normal},
              {"hard", GameMode::Hard},
              {"raise", GameMode::Raise},
              {"moves", GameMode::Moves}},
    .counters = {{"crystalsIncome", kCrystalsIncome},
                 {"crystalsExpense", {&SharedData::crystalsExpense}},
                 {"skipsIncome", {&SharedData::skipsIncome}},
                 {"skipsExpense", {&SharedData::skipsExpense}}},
    .flags = {{"mainTutorialCompleted", &SharedData::mainTutorialCompleted},
              {"rotateBoardTutorialCompleted", &SharedData::rotateBoardTutorialCompleted},
              {"mainMenuFound", &SharedData::mainMenuFound},
              {"skinsShopFound", &SharedData::skinsShopFound}},
};

Json Write(const Layout& layout) {
    Json record = Json::Object();
    for (const auto& [name, mode] : layout.modes) record.Set(name, ModeData::Of(mode).ToJson());
    for (const auto& [name, counter] : layout.counters)
        record.Set(name, std::clamp(counter.saved(), 0, kMaxCounter));
    for (const auto& [name, flag] : layout.flags) record.Set(name, *flag);

    std::vector<SkinId> skins;
    SharedData::skins.CopyUnlockedTo(skins);
    Json::Array skinValues;
    for (const SkinId skin : skins) skinValues.emplace_back(static_cast<int>(skin));
    record.Set(kSkinsField, std::move(skinValues));
    return record;
}

// Reads every field before it takes any, so that a damaged record changes nothing. The modes are taken first:
// what a counter holds in play depends on whether the board in play is still the furthest of its mode, which
// the merged progress decides.
void Merge(const Layout& layout, const Json& record) {
    std::vector<std::function<void()>> changes;
    for (const auto& field : layout.modes) {
        changes.push_back(
            [&field, stored = record.Get(field.name, ModeData())] { stored.MergeInto(field.target); });
    }
    for (const auto& field : layout.counters) {
        changes.push_back(
            [&field, stored = ReadNumber(record, field.name, kMaxCounter)] { field.target.Merge(stored); });
    }
    for (const auto& field : layout.flags) {
        changes.push_back([&field, stored = record.Get(field.name, false)] { *field.target |= stored; });
    }
    if (const Json* const list = record.Find(kSkinsField)) {
        changes.push_back([stored = ReadSkins(*list)] { SharedData::skins.Unlock(stored); });
    }

    for (const auto& change : changes) change();
}

bool ReportFailure(const std::exception& failure) {
    Log::Error("Game state deserialization error");
    Log::Exception(failure);
    return false;
}

}  // namespace

Bytes GameStateSerialization::ToBytes() {
    const std::string text = Write(kDataVersion2).ToString();
    Bytes record(kHeaderSize + text.size(), 0);
    record[0] = kVersion;
    std::ranges::copy(text, record.begin() + kHeaderSize);
    return record;
}

std::string GameStateSerialization::ToString() {
    return Base64::Encode(ToBytes());
}

bool GameStateSerialization::LoadFrom(ByteView bytes) {
    if (bytes.size() < kHeaderSize) {
        Log::Error("Save: wrong data format");
        return false;
    }
    // Damage that only looks like a version is told apart by the caller (IsOfLaterVersion); the log names the
    // byte either way.
    const int version = bytes[0];
    if (version != 1 && version != 2) {
        Log::Error("Unknown save data version: {}", version);
        return false;
    }
    try {
        const std::string text(bytes.begin() + kHeaderSize, bytes.end());
        Merge(version == 1 ? kDataVersion1 : kDataVersion2, Json::Parse(text));
        return true;
    } catch (const JsonError& failure) {
        return ReportFailure(failure);
    }
}

// A record that lost its header, or one stored as its Base64 text, begins with a byte above this version too.
bool GameStateSerialization::IsOfLaterVersion(ByteView bytes) {
    const auto isZero = [](std::uint8_t byte) { return byte == 0; };
    return bytes.size() >= kHeaderSize && bytes[0] > kVersion
           && std::ranges::all_of(bytes.subspan(1, kHeaderSize - 1), isZero);
}

bool GameStateSerialization::Load(std::string_view base64) {
    try {
        return LoadFrom(Base64::Decode(base64));
    } catch (const std::invalid_argument& failure) {
        return ReportFailure(failure);
    }
}

}  // namespace lumbrel
