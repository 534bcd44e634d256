// The progress of a player who has been through the tutorials, to put in the data folder before a run.
#pragma once

#include <string_view>

#include "core/mode_progress.h"
#include "core/skin_id.h"

namespace lumbrel {

struct SavedGame {
    // The furthest position in its mode, which is also the mode played last.
    ModeProgress position{GameMode::Normal, 1, 0};
    int hints = 5;
    int crystals = 0;
    SkinId skin = SkinId::Default;
    // Off, the game still shows how to turn the board, and draws attention to its menu and its shop.
    bool knowsTheGame = true;

    // From "Hard:12" or "Hard:12:2". Throws std::invalid_argument.
    static SavedGame At(std::string_view position);

    // As of today. Call it before the game starts.
    void Write() const;
};

}  // namespace lumbrel
