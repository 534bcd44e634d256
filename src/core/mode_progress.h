// A position in the game: a mode, a level and a sub-level.
#pragma once

#include <compare>
#include <functional>
#include <stdexcept>

#include "core/game_mode.h"

namespace lumbrel {

struct ModeProgress {
    GameMode gameMode = GameMode::None;
    int levelNum = 0;       // from 1
    int subLevelIndex = 0;  // from 0

    static constexpr ModeProgress Make(GameMode gameMode, int levelNum, int subLevelIndex) {
        return {gameMode, levelNum, subLevelIndex};
    }

    constexpr ModeProgress nextLevel() const { return {gameMode, levelNum + 1, 0}; }
    constexpr ModeProgress nextSubLevel() const { return {gameMode, levelNum, subLevelIndex + 1}; }

    // As analytics knows it: 1203 for level 12, sub-level 3.
    constexpr int shortFormat() const { return levelNum * 100 + subLevelIndex; }

    bool operator==(const ModeProgress&) const = default;

    // Only positions of one mode have an order.
    constexpr std::strong_ordering operator<=>(const ModeProgress& other) const {
        if (gameMode != other.gameMode)
            throw std::invalid_argument("Cannot compare LevelInfo from different modes");
        return levelNum != other.levelNum ? levelNum <=> other.levelNum
                                          : subLevelIndex <=> other.subLevelIndex;
    }
};

}  // namespace lumbrel

template <>
struct std::hash<lumbrel::ModeProgress> {
    std::size_t operator()(const lumbrel::ModeProgress& position) const {
        return (static_cast<std::size_t>(position.levelNum) * 397 + position.subLevelIndex) * 397
               + static_cast<std::size_t>(position.gameMode);
    }
};
