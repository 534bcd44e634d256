// Makes the whole collection from the sources under content/.
#pragma once

#include <limits>

#include "level_forge/collection.h"

namespace lumbrel::Forge {

struct ForgeOptions {
    int threads = 1;                                  // changes only how long it takes
    int lastLevel = std::numeric_limits<int>::max();  // of each mode
};

// Hand-made levels take their places, and the forge makes the rest. Throws FileError for a bad source,
// and std::runtime_error for a level that it cannot make.
Collection ForgeCollection(const std::filesystem::path& content, const ForgeOptions& options);

}  // namespace lumbrel::Forge
