/*
 * Keeps one record per goal and sends the game service what has been newly earned. Init fills the
 * records, then evaluates them at each sub-level start and after each sign-in. A sign-in first
 * loads the service's own state, so that achievements already unlocked there are skipped. A goal
 * counts as unlocked only when the service says so, and until then each evaluation tries again.
 */
#include "services/game_service/achievements_controller.h"

#include <algorithm>

#include "engine/os/log.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "services/game_service/achievement_goals.h"
#include "services/game_service/platform_game_service.h"

namespace lumbrel {
namespace {

// A goal, and what the service is known to have heard of it in this run.
struct AchievementBase {
    const AchievementGoal& goal;
    bool isUnlocked = false;
    int lastReportedPercent = 0;

    void Update(bool withIncremental) {
        if (isUnlocked) return;
        const float completed = goal.percentCompleted();
        if (completed >= 1) {
            Unlock();
        } else if (withIncremental && goal.isIncremental()) {
            // Cut to a whole percent, so 0.459 is reported as 45. The lower limit keeps a negative
            // share from being sent.
            ReportPercent(static_cast<int>(100 * std::max(completed, 0.0f)));
        }
    }

    void Unlock() {
        // The callback holds a pointer to this record, so the record must not move or be destroyed
        // while an answer is pending.
        PlatformGameService::instance->UnlockAchievement(goal.id, [this](bool success) {
            if (!success) return;
            isUnlocked = true;
            Log::Info("Achievement unlocked: {}", Name(goal.id));
        });
    }

    void ReportPercent(int percent) {
        // Only a rise is sent: after 45, another evaluation that gives 45 is dropped.
        if (percent <= lastReportedPercent) return;
        PlatformGameService::instance->SetAchievementProgress(goal.id, percent);
        lastReportedPercent = percent;
        Log::Info("Achievement percent {0} : {1}", Name(goal.id), percent);
    }
};

std::vector<AchievementBase> achievements;  // filled once, so that callbacks can point into it

void OnLoggedIn() {
    // What was reported while signed out never arrived.
    for (AchievementBase& achievement : achievements) achievement.lastReportedPercent = 0;

    PlatformGameService::instance->LoadAchievementsState(
        [](const PlatformGameService::Achievements& records) {
            for (AchievementBase& achievement : achievements) {
                const auto record = records.find(achievement.goal.id);
                // Goals that the service did not return keep the state they had.
                if (record == records.end()) continue;
                achievement.isUnlocked = record->second.completed();
                if (achievement.isUnlocked)
                    Log::Info("Achievement cloud state is unlocked: {}", Name(record->first));
            }
            // Runs only once the loaded state is in place. This sends what was earned while signed
            // out.
            AchievementsController::UpdateAll(false);
        });
}

}  // namespace

void AchievementsController::Init() {
    // Must come before any OnLoggedIn, whose callbacks walk this vector and point into it.
    for (const AchievementGoal& goal : AchievementGoal::All()) achievements.push_back({goal});
    GameplayStateFlow::instance->onSubLevelBeganPlay.Connect([] { UpdateAll(false); }).Keep();
    // The signal tells only of later sign-ins, so one that has already happened is handled here.
    if (PlatformGameService::instance->isLoggedIn()) OnLoggedIn();
    PlatformGameService::instance->onLoggedIn.Connect(OnLoggedIn).Keep();
}

void AchievementsController::UpdateAll(bool withIncrementals) {
    try {
        // An exception ends this pass, and the goals after the failing one wait for the next
        // evaluation.
        for (AchievementBase& achievement : achievements) achievement.Update(withIncrementals);
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

void AchievementsController::Update(AchievementId id) {
    for (AchievementBase& achievement : achievements) {
        if (achievement.goal.id == id) achievement.Update(false);
    }
}

}  // namespace lumbrel
