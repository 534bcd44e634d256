// Where the game is measured.
#pragma once

#include "core/shared_data.h"
#include "engine/os/storage/files.h"
#include "support/temp_folder.h"

namespace lumbrel {

// A late Hard level with many sub-levels, the last of them among the largest.
constexpr ModeProgress kLateLevel{GameMode::Hard, 1483, 0};
constexpr std::string_view kLateLevelBanner = "Banner.Hard";

// Keeps a run away from the player's own saved game.
struct ScratchData : TempFolder {
    ScratchData() { Files::setDataFolder(path()); }
};

}  // namespace lumbrel
