// The game service over the platform's SDK, which knows each achievement, leaderboard and event by the name
// of its id. A sign-in merges the cloud copy into the game, and offers to jump ahead if that one is further.
#pragma once

#include "services/game_service/platform_game_service.h"

namespace lumbrel {

class GooglePlayGameService final : public PlatformGameService {
public:
    static constexpr std::string_view CloudFileName = "Lumbrel";

    explicit GooglePlayGameService(GameServicesSdk& sdk);

    bool isLoggedIn() const override { return sdk_.isAuthenticated(); }
    bool isUiLoginNeeded() const override { return isUiLoginNeeded_; }
    std::shared_ptr<const Texture> avatar() const override { return sdk_.picture(); }

    void StartAndTrySilentSignIn() override;
    void TrySignInIfUiIsNeeded(Done onComplete) override;
    void ForceSignIn() override;
    void SignOut(Done onComplete) override;

    void UnlockAchievement(AchievementId achievement, Result onComplete) override;
    void SetAchievementProgress(AchievementId achievement, double percent, Result onComplete) override;
    void ReportScore(LeaderboardId leaderboard, std::int64_t score, Result onComplete) override;
    void ReportTimedScore(LeaderboardId leaderboard, std::chrono::milliseconds timeSpan,
                          Result onComplete) override;
    void IncrementEvent(EventId eventId, unsigned value) override;

    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void LoadAchievementsState(std::function<void(const Achievements&)> callback) override;

    void LoadGameStateFromCloud() override;
    void SaveGameStateToCloud() override;
    void ClearGameStateInCloud(Done onComplete) override;

private:
    using SignInStatus = GameServicesSdk::SignInStatus;
    using RequestStatus = GameServicesSdk::RequestStatus;
    using SavedGame = GameServicesSdk::SavedGame;

    void AuthResult(SignInStatus status);
    void OnConnected();
    void OnCloudCopyRead(int signIn, RequestStatus status, const GameServicesSdk::Data& data);
    void CompleteLoad();
    bool mayWriteCloudCopy() const;

    GameServicesSdk& sdk_;
    bool isUiLoginNeeded_ = false;
    Done onLoadGameStateComplete_;
    std::shared_ptr<const Texture> savedImageTrick_;  // keeps the player's picture loaded

    int signIns_ = 0;  // tells this sign-in's answers from an earlier one's
    // Until this sign-in's cloud copy is read, writing could put a fresh game over a better one.
    bool isCloudCopyRead_ = false;
    bool isDamageReported_ = false;  // a damaged copy is read again at each return, until a save replaces it
};

}  // namespace lumbrel
