// The file that the editor works on: one board record.
#pragma once

#include <filesystem>

#include "puzzle/logic/board.h"

namespace lumbrel::BoardFile {

// Throws FileError.
Board Read(const std::filesystem::path& file);

// Something is there, and it is not a board: writing would destroy it.
bool HoldsSomethingElse(const std::filesystem::path& file);

// Writes the towers in an order that solves the board, as near to their own as can be. Throws FileError,
// with the file as it was, when there is no such order, the board does not fit a record, or writing fails.
void Write(const std::filesystem::path& file, const Board& board);

}  // namespace lumbrel::BoardFile
