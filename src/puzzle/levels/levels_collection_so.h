// All the game's levels. Each mode has one block of bytes, its numbers unsigned and little-endian:
//
//     level count (2 bytes)
//     for each level: sub-level count (1 byte), then the size of each sub-level's record (2 bytes each)
//     the board records, back to back in the same order
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "core/mode_progress.h"
#include "puzzle/logic/binary_reader.h"

namespace lumbrel {

class LevelsCollectionSO {
public:
    struct GameModeBytes {
        GameMode gameMode = GameMode::None;
        std::vector<std::uint8_t> bytes;
        std::vector<int> bonusLevels;
        std::filesystem::path file;  // for error messages
    };

    // Set by Load.
    static inline const LevelsCollectionSO* instance = nullptr;

    // Reads the six modes' blocks and bonus.json from a folder laid out like the assets' "levels".
    // Throws FileError.
    static std::vector<GameModeBytes> ReadFolder(const std::filesystem::path& folder);

    // Reads and loads the shipped levels, which then stay for the rest of the run. Throws FileError.
    static void LoadShipped();

    explicit LevelsCollectionSO(std::vector<GameModeBytes> gameModes) : gameModes_(std::move(gameModes)) {}
    LevelsCollectionSO(const LevelsCollectionSO&) = delete;

    // Indexes the blocks and becomes the instance. Throws FileError for a block that its index does not fit.
    void Load();

    // A reader over that sub-level's record alone. Throws std::out_of_range when there is none.
    BinaryReader GetSubLevelBytes(ModeProgress levelInfo) const;

    // No more than GlobalConfig::TotalAvailableLevels offers; 0 for a mode without levels.
    int GetTotalLevels(GameMode mode) const;

    // Warns and answers 1 for a level that the mode lacks.
    int GetTotalSubLevels(GameMode mode, int level) const;

    // The first bonus level that is not before `level`.
    std::optional<int> TryGetNextBonusLevel(GameMode mode, int level) const;

private:
    using Record = std::span<const std::uint8_t>;

    // Views into gameModes_.
    struct ModeData {
        std::vector<Record> records;
        std::vector<int> firstRecords;  // of each level, and one past the last
        std::span<const int> bonusLevels;

        int numLevels() const { return static_cast<int>(firstRecords.size()) - 1; }
    };

    static ModeData Index(const GameModeBytes& block);

    // Empty for a level that the mode lacks.
    std::span<const Record> SubLevels(GameMode mode, int level) const;

    const std::vector<GameModeBytes> gameModes_;
    std::map<GameMode, ModeData> modes_;
};

}  // namespace lumbrel
