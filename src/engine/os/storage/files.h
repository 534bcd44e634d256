// Whole files: reading what ships with the game, and reading and safely writing what the player owns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrel {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// A file that cannot be read, written or understood. The message is one line: the file, then the cause.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, std::string_view cause);
};

namespace Files {

// A path under the shipped assets, which lie in ../share/lumbrel from the running program.
std::filesystem::path Asset(std::string_view relativePath);

// Where the player's files are: $XDG_DATA_HOME/lumbrel unless set.
const std::filesystem::path& dataFolder();
void setDataFolder(std::filesystem::path folder);

// What lies directly in the folder and has that extension (".png"), by name. Nothing if there is no folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);

// These throw FileError.
std::string ReadText(const std::filesystem::path& file);
Bytes ReadBytes(const std::filesystem::path& file);

// Replaces the file in one step, making its folder if need be: a kill at any instant leaves the old
// contents or the new. Throws FileError, with the old contents intact.
void Write(const std::filesystem::path& file, std::string_view text);
void Write(const std::filesystem::path& file, ByteView bytes);

}  // namespace Files
}  // namespace lumbrel
