// The ways to play. Time and Daily are declared and never played.
#pragma once

#include "lib/enum_helper.h"

namespace lumbrel {

LUMBREL_ENUM(GameMode, int, None, Tutorial, Normal, Hard, Moves, Time, Raise, Daily, TutorialRaise);

namespace GameModeExt {

constexpr bool IsTutorial(GameMode mode) {
    return mode == GameMode::Tutorial || mode == GameMode::TutorialRaise;
}

// Towers start lying, and the board is won when all of them stand.
constexpr bool IsRaise(GameMode mode) {
    return mode == GameMode::Raise || mode == GameMode::TutorialRaise;
}

constexpr bool IsSingleSublevelMode(GameMode mode) {
    return IsRaise(mode);
}

}  // namespace GameModeExt
}  // namespace lumbrel
