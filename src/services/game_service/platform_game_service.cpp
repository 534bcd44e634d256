/*
 * Answers callers where the platform has no game service, and swaps in the real one. Until Create
 * runs, instance points at a plain base object, which runs a waiting callback before its own
 * method returns, so a caller must be ready for that.
 */
#include "services/game_service/platform_game_service.h"

#include "engine/sdk/sdks.h"
#include "services/game_service/google_play_game_service.h"

namespace lumbrel {
namespace {

PlatformGameService noService;

void ReportSuccess(const PlatformGameService::Result& onComplete) {
    if (onComplete) onComplete(true);
}

}  // namespace

PlatformGameService* PlatformGameService::instance = &noService;

void PlatformGameService::Create() {
    static GooglePlayGameService service(Sdks::gameServices());
    // onLoggedIn belongs to each service object, so a listener connected before this line stays on
    // the old one and misses later sign-ins.
    instance = &service;
}

void PlatformGameService::UnlockAchievement(AchievementId, Result onComplete) {
    ReportSuccess(onComplete);
}

void PlatformGameService::SetAchievementProgress(AchievementId, double, Result onComplete) {
    ReportSuccess(onComplete);
}

void PlatformGameService::ReportScore(LeaderboardId, std::int64_t, Result onComplete) {
    ReportSuccess(onComplete);
}

void PlatformGameService::ReportTimedScore(LeaderboardId, std::chrono::milliseconds, Result onComplete) {
    ReportSuccess(onComplete);
}

void PlatformGameService::LoadAchievementsState(std::function<void(const Achievements&)> callback) {
    if (callback) callback({});
}

void PlatformGameService::ClearGameStateInCloud(Done onComplete) {
    if (onComplete) onComplete();
}

}  // namespace lumbrel
