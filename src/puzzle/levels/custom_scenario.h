// A scripted round of positions, each with its looks, that the game can follow instead of its usual order.
#pragma once

#include <vector>

#include "core/mode_progress.h"
#include "core/skin_id.h"

namespace lumbrel {

struct VisualSetSO;

struct CustomScenario {
    struct Level {
        GameMode gameMode = GameMode::None;
        int levelNum = 0;
        int subLevelIndex = 0;
        SkinId skin = SkinId::Undefined;
        const VisualSetSO* visualSet = nullptr;

        ModeProgress ToProgress() const { return {gameMode, levelNum, subLevelIndex}; }

        // The looks take no part.
        bool operator==(const Level& other) const { return ToProgress() == other.ToProgress(); }
    };

    std::vector<Level> levels;
};

}  // namespace lumbrel
