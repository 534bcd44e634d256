/*
 * Carries levels between the hand-made board files, the Collection in memory and the packed files.
 * ReadHandMade gives a mode an entry only if it has files, while WriteCollection wants every mode
 * of kFileNames present and its levels numbered without a gap, so what the hand-made files leave
 * out must be added in between. Describe goes by the bands of Courses and needs all their levels
 * as well.
 */
#include "level_forge/collection.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "engine/os/storage/files.h"
#include "level_forge/curriculum.h"
#include "level_forge/luck.h"
#include "puzzle/logic/board_serialization.h"

namespace lumbrel::Forge {
namespace {

constexpr std::pair<GameMode, std::string_view> kFileNames[] = {
    {GameMode::Tutorial, "tutorial"}, {GameMode::TutorialRaise, "tutorial_raise"},
    {GameMode::Normal, "normal"},     {GameMode::Hard, "hard"},
    {GameMode::Raise, "raise"},       {GameMode::Moves, "moves"},
};

Board ReadBoard(const std::filesystem::path& file) {
    try {
        Board board = BoardSerialization::Parse(Files::ReadBytes(file));
        if (!IsSolvedInListOrder(board))
            throw FileError(file, "laying its towers in their order does not solve it");
        if (std::max(board.grid.width(), board.grid.height()) > kMaxSide) {
            throw FileError(file, fmt::format("it is larger than {0} x {0}", kMaxSide));
        }
        return board;
    } catch (const RecordError& failure) {
        // Rethrown as a FileError so that the message comes with the file it is about.
        throw FileError(file, failure.what());
    }
}

// Low byte first: 300 becomes 44, 1. Higher bits are dropped, so the value must be at most 65535.
void AppendUInt16(Bytes& bytes, std::size_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The block holds the level count, then for each level its board count in one byte and the size of
// each record, then all records in the same order. Two levels of 2 and 1 boards take 2 + 5 + 3 =
// 10 bytes before the first record.
Bytes PackMode(const std::map<int, Level>& levels, const std::filesystem::path& file) {
    // Level numbers are not stored; position tells them. With distinct keys from 1 up, the highest
    // equals the count only if there is no gap: 1, 2, 4 fails, as 4 is not 3.
    if (levels.empty() || levels.rbegin()->first != std::ssize(levels))
        throw FileError(file, "a level is missing");
    Bytes block;
    Bytes records;
    AppendUInt16(block, levels.size());
    for (const auto& [number, level] : levels) {
        block.push_back(static_cast<std::uint8_t>(level.size()));
        for (const Board& board : level) {
            const Bytes record = BoardSerialization::Serialize(board);
            AppendUInt16(block, record.size());
            records.insert(records.end(), record.begin(), record.end());
        }
    }
    block.insert(block.end(), records.begin(), records.end());
    return block;
}

std::string BonusLevelsJson() {
    std::vector<std::string> members;
    for (const Course& course : Courses()) {
        std::vector<int> levels;
        for (int level = 1; level <= course.levelCount(); ++level) {
            if (course.IsBonusLevel(level)) levels.push_back(level);
        }
        if (!levels.empty())
            members.push_back(fmt::format("  \"{}\": [{}]", Name(course.mode), fmt::join(levels, ", ")));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n"));
}

// Needs at least one ordinary board in the band, as it reads both ends of the sorted `towers`.
std::string DescribeBand(const Course& course, const std::map<int, Level>& levels, int first, int last) {
    std::vector<std::size_t> towers;
    std::vector<double> lucks;
    for (int number = first; number <= last; ++number) {
        if (course.IsBonusLevel(number)) continue;
        for (const Board& board : levels.at(number)) {
            towers.push_back(board.towers.size());
            if (!GameModeExt::IsRaise(course.mode)) lucks.push_back(MeasureLuck(board));
        }
    }
    std::sort(towers.begin(), towers.end());
    std::sort(lucks.begin(), lucks.end());
    // For an even number of lucks this takes the upper of the middle two; in raise modes the
    // column stays empty.
    return fmt::format("{:<8}{:>5}-{:<5}{:>7}{:>6}-{:<3}  {}\n", Name(course.mode), first, last,
                       towers.size(), towers.front(), towers.back(),
                       lucks.empty() ? "" : fmt::format("{:.2g}", lucks[lucks.size() / 2]));
}

}  // namespace

bool IsSolvedInListOrder(const Board& board) {
    // Played on a clone, since each tower laid changes what the next one meets. The first that
    // does not fit ends the test, and a board without towers counts as unsolved.
    Board played = board.Clone();
    played.StandUpAll();
    return !played.towers.empty()
           && std::all_of(played.towers.begin(), played.towers.end(), [&](const TowerPtr& tower) {
                  return played.TryPutTower(*tower, tower->inititalRestDirection);
              });
}

Collection ReadHandMade(const std::filesystem::path& folder) {
    Collection collection;
    for (const auto& [mode, name] : kFileNames) {
        for (const auto& file : Files::List(folder / name, ".board")) {
            int number = 0;
            int subLevel = 0;
            if (std::sscanf(file.stem().c_str(), "%4d-%1d", &number, &subLevel) != 2 || number < 1) {
                throw FileError(file, "its name is not <level>-<sub-level>");
            }
            Level& level = collection[mode][number];
            // Also turns away sub-level 0, and relies on the files being listed in ascending
            // order.
            if (subLevel != std::ssize(level) + 1)
                throw FileError(file, "the sub-level before it is missing");
            level.push_back(ReadBoard(file));
        }
    }
    return collection;
}

void WriteCollection(const Collection& collection, const std::filesystem::path& folder) {
    for (const auto& [mode, name] : kFileNames) {
        const std::filesystem::path file = folder / fmt::format("{}.levels", name);
        if (!collection.contains(mode)) throw FileError(file, "there are no levels for it");
        // A mode that fails here stops the loop, with the files of the modes before it already
        // written.
        Files::Write(file, PackMode(collection.at(mode), file));
    }
    Files::Write(folder / "bonus.json", BonusLevelsJson());
}

std::string Describe(const Collection& collection) {
    std::string table = "mode      levels    boards   towers   median luck\n";
    for (const Course& course : Courses()) {
        int first = 1;
        for (const Band& band : course.bands) {
            table += DescribeBand(course, collection.at(course.mode), first, band.lastLevel);
            first = band.lastLevel + 1;
        }
    }
    return table;
}

}  // namespace lumbrel::Forge
