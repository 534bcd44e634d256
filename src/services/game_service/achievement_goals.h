// What each achievement asks of the player.
#pragma once

#include <span>

#include "core/game_mode.h"
#include "services/game_service/service_ids.h"

namespace lumbrel {

struct AchievementGoal {
    enum class Kind {
        TotalLevelsProgressAch,
        ModeUnlockedAch,
        TotalMovesAch,
        TotalMistakesAch,
        TotalTimePlayedAch,
        DaysInRowAch,
        SimpleConditionAch,
        BoardRotations,
        CompleteLevel,
    };

    AchievementId id;
    Kind kind;
    int target = 1;  // a count, seconds, or the number of a level to complete
    GameMode mode = GameMode::None;
    const bool* condition = nullptr;

    // All of them, in the order in which they are evaluated.
    static std::span<const AchievementGoal> All();

    // The way to it is reported too.
    bool isIncremental() const;

    // Achieved at 1 or more.
    float percentCompleted() const;
};

}  // namespace lumbrel
