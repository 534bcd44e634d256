/*
 * Turns each mode's block of bytes into an index of board records and answers questions about
 * levels from it. ReadFolder gathers the blocks, the constructor takes them over, and Load indexes
 * them and publishes the collection; until Load has run, the lookups find no levels. The records
 * are views into the blocks, so readers handed out stay good only as long as the collection lives.
 */
#include "puzzle/levels/levels_collection_so.h"

#include <algorithm>

#include "core/global_config.h"
#include "engine/os/log.h"
#include "engine/os/storage/json.h"

namespace lumbrel {
namespace {

struct ModeFile {
    GameMode mode;
    std::string_view name;
};

constexpr ModeFile kModeFiles[] = {
    {GameMode::Tutorial, "tutorial.levels"}, {GameMode::TutorialRaise, "tutorial_raise.levels"},
    {GameMode::Normal, "normal.levels"},     {GameMode::Hard, "hard.levels"},
    {GameMode::Raise, "raise.levels"},       {GameMode::Moves, "moves.levels"},
};

}  // namespace

std::vector<LevelsCollectionSO::GameModeBytes> LevelsCollectionSO::ReadFolder(
    const std::filesystem::path& folder) {
    const Json bonusLevels = Json::Load(folder / "bonus.json");
    std::vector<GameModeBytes> gameModes;
    for (const auto& [mode, name] : kModeFiles) {
        const std::filesystem::path file = folder / name;
        gameModes.push_back(
            {mode, Files::ReadBytes(file), bonusLevels.Get(Name(mode), std::vector<int>()), file});
        // Index takes an empty block for a mode without levels, so an empty file has to be turned
        // down here.
        if (gameModes.back().bytes.empty()) throw FileError(file, "the file is empty");
    }
    return gameModes;
}

void LevelsCollectionSO::LoadShipped() {
    // Static because `instance` and the record views point into it after this function returns. If
    // reading throws, the next call tries again.
    static LevelsCollectionSO shipped(ReadFolder(Files::Asset("levels")));
    shipped.Load();
}

void LevelsCollectionSO::Load() {
    for (const GameModeBytes& block : gameModes_) {
        try {
            modes_[block.gameMode] = Index(block);
        } catch (const RecordError& damage) {
            // The record error knows nothing of files, so it is rethrown with the path of the
            // block.
            throw FileError(block.file, damage.what());
        }
    }
    // Set only after all blocks are indexed, so a throw leaves the previous instance in place.
    instance = this;
}

// Sizes of all levels come before the first record, hence two passes: one collects the sizes, the
// other cuts the records. Levels with 2 and 3 sub-levels give `firstRecords` {0, 2, 5}, so level 2
// owns records 2 to 4. The leading 0 makes an empty block count as 0 levels.
LevelsCollectionSO::ModeData LevelsCollectionSO::Index(const GameModeBytes& block) {
    ModeData mode{.records = {}, .firstRecords = {0}, .bonusLevels = block.bonusLevels};
    if (block.bytes.empty()) return mode;

    BinaryReader reader(block.bytes);
    std::vector<int> sizes;
    for (int level = 1, numLevels = reader.ReadUInt16(); level <= numLevels; ++level) {
        const int numSubLevels = reader.ReadByte();
        if (numSubLevels == 0) throw RecordError(fmt::format("Level {} has no sub-levels", level));
        for (int i = 0; i < numSubLevels; ++i) sizes.push_back(reader.ReadUInt16());
        mode.firstRecords.push_back(static_cast<int>(sizes.size()));
    }
    for (const int size : sizes) mode.records.push_back(reader.ReadBytes(size));
    return mode;
}

std::span<const LevelsCollectionSO::Record> LevelsCollectionSO::SubLevels(GameMode mode, int level) const {
    const auto entry = modes_.find(mode);
    // Levels count from 1 while `firstRecords` counts from 0, so level n runs from entry n - 1 up
    // to entry n.
    if (entry == modes_.end() || level < 1 || level > entry->second.numLevels()) return {};
    const ModeData& data = entry->second;
    return {data.records.begin() + data.firstRecords[level - 1],
            data.records.begin() + data.firstRecords[level]};
}

BinaryReader LevelsCollectionSO::GetSubLevelBytes(ModeProgress levelInfo) const {
    const auto [mode, level, subLevel] = levelInfo;
    const std::span<const Record> records = SubLevels(mode, level);
    if (subLevel < 0 || subLevel >= std::ssize(records)) {
        throw std::out_of_range(
            fmt::format("No sub-level found in collection: {}.{}.{}", Name(mode), level, subLevel));
    }
    return BinaryReader(records[subLevel]);
}

int LevelsCollectionSO::GetTotalLevels(GameMode mode) const {
    const auto entry = modes_.find(mode);
    if (entry == modes_.end()) return 0;
    const auto limit = GlobalConfig::TotalAvailableLevels.find(mode);
    const int numLevels = entry->second.numLevels();
    // The configured limit can only lower the count: with 80 levels, a limit of 50 gives 50 and a
    // limit of 100 gives 80.
    return limit == GlobalConfig::TotalAvailableLevels.end() ? numLevels : std::min(limit->second, numLevels);
}

int LevelsCollectionSO::GetTotalSubLevels(GameMode mode, int level) const {
    const std::span<const Record> records = SubLevels(mode, level);
    if (records.empty()) {
        Log::Warning("No level found in collection: {}", level);
        return 1;
    }
    return static_cast<int>(records.size());
}

std::optional<int> LevelsCollectionSO::TryGetNextBonusLevel(GameMode mode, int level) const {
    const auto entry = modes_.find(mode);
    if (GameModeExt::IsTutorial(mode) || entry == modes_.end()) return std::nullopt;
    // Takes the first match in stored order, which is the nearest one only if the list ascends:
    // for {5, 10}, level 5 gives 5 and level 6 gives 10.
    for (const int bonusLevel : entry->second.bonusLevels) {
        if (bonusLevel >= level) return bonusLevel;
    }
    return std::nullopt;
}

}  // namespace lumbrel
