/*
 * Loads and saves boards, turning record errors into FileErrors that name the file. Before saving,
 * the towers are put into an order in which they can be laid, found by playing the board on a
 * copy. A board with no such order is refused.
 */
#include "puzzle/editor/board_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/os/storage/files.h"
#include "puzzle/logic/board_serialization.h"

namespace lumbrel::BoardFile {
namespace {

// Laying a tower where it belongs never hinders another, so the first that can be laid will always do.
std::optional<Board> InSolvingOrder(const Board& board) {
    // Keeps everything but the towers, which are added back in the order they are laid.
    Board sorted = board.Clone();
    sorted.towers.clear();
    Board played = board.Clone();
    played.StandUpAll();
    while (!played.IsAllTowersRest()) {
        // The search itself lays the tower: TryPutTower acts on the played board, and find_if
        // stops at the first success. So each round lays one tower, or the search fails and the
        // loop ends.
        const auto laid =
            std::find_if(played.towers.begin(), played.towers.end(), [&](const TowerPtr& tower) {
                return tower->state == TowerState::Stand
                       && played.TryPutTower(*tower, tower->inititalRestDirection);
            });
        if (laid == played.towers.end()) return std::nullopt;
        sorted.AddTower(**laid);
    }
    return sorted;
}

}  // namespace

Board Read(const std::filesystem::path& file) {
    std::error_code ignored;
    // A failed query counts as false here, so a missing file goes on to the read.
    if (std::filesystem::is_other(file, ignored)) throw FileError(file, "not an ordinary file");
    try {
        return BoardSerialization::Parse(Files::ReadBytes(file));
    } catch (const RecordError& failure) {
        throw FileError(file, fmt::format("not a board record. {}", failure.what()));
    }
}

// A missing file gives false. One that exists but makes Read throw a FileError gives true,
// whatever the cause.
bool HoldsSomethingElse(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return false;
    try {
        Read(file);
        return false;
    } catch (const FileError&) {
        return true;
    }
}

void Write(const std::filesystem::path& file, const Board& board) {
    std::error_code ignored;
    if (std::filesystem::is_other(file, ignored)) throw FileError(file, "not an ordinary file");
    const std::optional<Board> sorted = InSolvingOrder(board);
    if (!sorted)
        throw FileError(file,
                        "no order lays all the towers: some overlap, or wait for each other in a circle");
    try {
        // Serialize finishes before Files::Write is entered, so a board that does not fit leaves
        // the old file untouched.
        Files::Write(file, BoardSerialization::Serialize(*sorted));
    } catch (const RecordError& failure) {
        throw FileError(file, fmt::format("the board does not fit a record. {}", failure.what()));
    }
}

}  // namespace lumbrel::BoardFile
