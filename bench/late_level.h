// Where the game is measured.
#pragma once

#include "core/shared_data.h"
#include "engine/os/storage/files.h"
#include "support/temp_folder.h"

namespace lumbrel {

// Among the late Hard levels, this has the most sub-levels and the largest last one.
constexpr ModeProgress kLateLevel{GameMode::Hard, 1483, 0};
constexpr std::string_view kLateLevelBanner = "Banner.Hard";

// Keeps a run away from the player's own saved game.
struct ScratchData : TempFolder {
    ScratchData() { Files::setDataFolder(path()); }
};

}  // namespace lumbrel
