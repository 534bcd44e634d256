// Keeps the leaderboards up to date: at every level, and all of them at every sign-in.
#pragma once

#include "core/game_mode.h"
#include "services/game_service/service_ids.h"

namespace lumbrel {

struct ScoreController {
    struct ModeLeaderboard {
        GameMode mode;
        LeaderboardId id;
    };

    static constexpr ModeLeaderboard kModeLeaderboards[] = {
        {GameMode::Normal, LeaderboardId::lb_level_progress_mode_normal},
        {GameMode::Hard, LeaderboardId::lb_level_progress_mode_hard},
        {GameMode::Raise, LeaderboardId::lb_level_progress_mode_raise},
        {GameMode::Moves, LeaderboardId::lb_level_progress_mode_moves},
    };

    // After the gameplay flow's.
    static void Init();

    // The levels in all, those of the current mode, and the time played.
    static void SendScore();
};

}  // namespace lumbrel
