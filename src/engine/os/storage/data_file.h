// A JSON file of the player's, in the data folder. Trouble with it is logged and never stops the game.
#pragma once

#include <functional>
#include <string_view>

#include "engine/os/storage/json.h"

namespace lumbrel::DataFile {

// Hands the file's contents to `take`, if there is such a file. When it cannot be parsed, or `take`
// refuses it by throwing FileError, it is kept under another name so that no later write destroys it.
void Read(std::string_view name, const std::function<void(const Json&)>& take);

// All or nothing; false when the old contents stay.
bool Write(std::string_view name, const Json& contents);

// Keeps a copy of the file as a damaged one is kept, for a part that parses but cannot be used, before a
// write replaces it.
void KeepCopy(std::string_view name, std::string_view cause);

}  // namespace lumbrel::DataFile
