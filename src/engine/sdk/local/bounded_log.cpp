/*
 * Adds one line to a named log, cutting it to length and moving a full file aside first.
 */
#include "engine/sdk/local/bounded_log.h"

#include <algorithm>
#include <fstream>

#include "engine/os/storage/files.h"

namespace lumbrel {

void BoundedLog::Append(std::string_view line) const {
    namespace fs = std::filesystem;
    std::string text(line.substr(0, kMaxLineBytes));
    // An inner line break would split one entry into two lines of the file.
    std::ranges::replace(text, '\n', ' ');
    text += '\n';

    const fs::path file = Files::dataFolder() / name;
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(file, failure);
    if (failure) {
        // Also reached when the file does not exist yet; success here clears `failure`, so the
        // line is still written below.
        fs::create_directories(Files::dataFolder(), failure);
    } else if (size + text.size() > kMaxFileBytes) {
        fs::rename(file, fs::path(file) += ".old", failure);
    }
    if (!failure) std::ofstream(file, std::ios::app | std::ios::binary) << text;
}

}  // namespace lumbrel
