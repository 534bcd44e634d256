// The game's one door to the platform's game service: sign-in, achievements, scores, event counters and the
// cloud copy of the game state. This base class is the service of a platform that has none: it does nothing,
// and reports success where a caller waits. Every callback may be left empty.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/scene/signal.h"
#include "engine/sdk/game_services_sdk.h"
#include "services/game_service/service_ids.h"

namespace lumbrel {

class PlatformGameService {
public:
    using Done = std::function<void()>;
    using Result = std::function<void(bool success)>;
    using Achievements = std::map<AchievementId, GameServicesSdk::Achievement>;

    // Never null: the service that does nothing, until Create.
    static PlatformGameService* instance;
    static void Create();

    virtual ~PlatformGameService() = default;

    Signal<> onLoggedIn;

    virtual bool isLoggedIn() const { return false; }
    // A sign-in with the service's own screen is still owed.
    virtual bool isUiLoginNeeded() const { return false; }
    // The player's picture, or null.
    virtual std::shared_ptr<const Texture> avatar() const { return nullptr; }

    virtual void StartAndTrySilentSignIn() {}
    // Completes when the sign-in has failed, or the cloud copy has been read after it.
    virtual void TrySignInIfUiIsNeeded(Done /*onComplete*/) {}
    virtual void ForceSignIn() {}
    // Does not complete for a player who is not signed in.
    virtual void SignOut(Done /*onComplete*/) {}

    // While signed out, a real service drops these and never calls back.
    virtual void UnlockAchievement(AchievementId achievement, Result onComplete = {});
    virtual void SetAchievementProgress(AchievementId achievement, double percent, Result onComplete = {});
    virtual void ReportScore(LeaderboardId leaderboard, std::int64_t score, Result onComplete = {});
    virtual void ReportTimedScore(LeaderboardId leaderboard, std::chrono::milliseconds timeSpan,
                                  Result onComplete = {});
    virtual void IncrementEvent(EventId /*eventId*/, unsigned /*value*/) {}

    virtual void ShowAchievements() {}
    virtual void ShowLeaderboards() {}
    virtual void LoadAchievementsState(std::function<void(const Achievements&)> callback);

    virtual void LoadGameStateFromCloud() {}
    virtual void SaveGameStateToCloud() {}
    virtual void ClearGameStateInCloud(Done onComplete);
};

}  // namespace lumbrel
