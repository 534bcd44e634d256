// The levels of all modes as the forge holds them, and their files.
#pragma once

#include <filesystem>
#include <map>

#include "core/game_mode.h"
#include "puzzle/logic/board.h"

namespace lumbrel::Forge {

using Level = std::vector<Board>;
using Collection = std::map<GameMode, std::map<int, Level>>;  // by level number

// As every board must be, or the hint fails on it.
bool IsSolvedInListOrder(const Board& board);

// Reads the editor's exports, kept as <folder>/<mode>/<level>-<sub-level>.board with both numbers from 1.
// Throws FileError, also for a board that its list order does not solve.
Collection ReadHandMade(const std::filesystem::path& folder);

// A .levels file for each mode, and bonus.json.
void WriteCollection(const Collection& collection, const std::filesystem::path& folder);

// For every band of every mode: how many ordinary boards, their towers and their median luck.
std::string Describe(const Collection& collection);

}  // namespace lumbrel::Forge
