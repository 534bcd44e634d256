// Every test has a new data folder of its own, so it serves for scratch files too.
#pragma once

#include "engine/os/storage/files.h"

namespace lumbrel {

inline std::filesystem::path DataPath(std::string_view name) {
    return Files::dataFolder() / name;
}

}  // namespace lumbrel
