/*
 * Reads the player's progress and play time and passes them to whichever game service is
 * installed. Init ties the reports to the gameplay signals and to sign-in, so
 * PlatformGameService::Create must have run before it. A level's start or the last level's end
 * reports one mode; a sign-in reports those of the main menu.
 */
#include "services/game_service/score_controller.h"

#include "core/global_config.h"
#include "core/shared_data.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "services/game_service/platform_game_service.h"
#include "services/game_service/statistics.h"

namespace lumbrel {
namespace {

void SendLevels(LeaderboardId leaderboard, int levels) {
    if (levels > 0) PlatformGameService::instance->ReportScore(leaderboard, levels);
}

void SendScores(std::span<const GameMode> modes) {
    SendLevels(LeaderboardId::lb_levels_progress, SharedData::progress.totalLevelsComplete());
    for (const GameMode mode : modes) {
        for (const auto& leaderboard : ScoreController::kModeLeaderboards) {
            // A levelNum of 8 reports 7, and 1 gives 0, which SendLevels drops. A mode missing
            // from the table sends no score of its own.
            if (leaderboard.mode == mode) SendLevels(leaderboard.id, SharedData::progress[mode].levelNum - 1);
        }
    }
    if (const int seconds = TimeStatistics::GetTotalTimePlayedSec(); seconds > 0) {
        PlatformGameService::instance->ReportTimedScore(LeaderboardId::lb_total_time,
                                                        std::chrono::seconds(seconds));
    }
}

void OnLoggedIn() {
    SendScores(GlobalConfig::MainMenuModes);
}

}  // namespace

void ScoreController::Init() {
    GameplayStateFlow::instance->onLevelBegin.Connect(SendScore).Keep();
    GameplayStateFlow::instance->onLastLevelComplete.Connect(SendScore).Keep();
    // The sign-in at start may have been quicker than the loading.
    if (PlatformGameService::instance->isLoggedIn()) OnLoggedIn();
    PlatformGameService::instance->onLoggedIn.Connect(OnLoggedIn).Keep();
}

void ScoreController::SendScore() {
    SendScores({&SharedData::currentLevel.gameMode, 1});
}

}  // namespace lumbrel
