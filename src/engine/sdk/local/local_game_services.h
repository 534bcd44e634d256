// The game service of one player on this machine, kept in game_service.json. It has no sign-in screen: where
// one may be shown the player is let in, except that a sign-out stands until the player asks to sign in.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/signal.h"
#include "engine/sdk/game_services_sdk.h"
#include "engine/sdk/local/reply_queue.h"

namespace lumbrel {

class Json;

class LocalGameServices final : public GameServicesSdk {
public:
    template <class T>
    using ById = std::map<std::string, T, std::less<>>;

    struct Profile {
        bool hasSignedIn = false;
        bool isSignedOut = false;
        ById<double> achievements;  // percent
        ById<std::int64_t> bestScores;
        ById<std::int64_t> events;
        ById<Data> savedGames;
    };

    struct Outcomes {
        Outcome signIn, report, open, read, commit, remove;
    };

    explicit LocalGameServices(ReplyQueue& replies) : replies_(replies) {}

    Outcomes outcomes{};

    // Its screens and notices are drawn by whoever listens.
    Signal<> onShowAchievements;
    Signal<> onShowLeaderboards;
    Signal<std::string_view> onAchievementUnlocked;
    NoticeEdge noticeEdge() const { return noticeEdge_; }

    const Profile& profile() const { return profile_; }

    // Reports come in bursts, so they wait in memory for this. False when the file could not be written.
    bool Flush();

    void Activate(Configuration configuration) override;
    void Authenticate(Prompt prompt, std::function<void(SignInStatus)> done) override;
    void SignOut() override;
    bool isAuthenticated() const override { return isAuthenticated_; }
    std::shared_ptr<const Texture> picture() const override { return nullptr; }

    void ReportProgress(std::string_view id, double percent, Result done) override;
    void ReportScore(std::string_view id, std::int64_t score, Result done) override;
    void IncrementEvent(std::string_view id, unsigned amount) override;
    void LoadAchievements(std::function<void(std::span<const Achievement>)> done) override;

    void ShowAchievements() override { onShowAchievements(); }
    void ShowLeaderboards() override { onShowLeaderboards(); }
    void PlaceNotices(NoticeEdge edge) override { noticeEdge_ = edge; }

    void OpenSavedGame(std::string_view name,
                       std::function<void(RequestStatus, const SavedGame&)> done) override;
    void ReadSavedGame(const SavedGame& game, std::function<void(RequestStatus, const Data&)> done) override;
    void CommitSavedGame(const SavedGame& game, const Data& data,
                         std::function<void(RequestStatus)> done) override;
    void DeleteSavedGame(const SavedGame& game, std::function<void(RequestStatus)> done) override;

private:
    SignInStatus SignIn(Prompt prompt);
    bool acceptsReports() const { return isAuthenticated_ && outcomes.report == Outcome::Succeed; }
    RequestStatus SavedGameStatus(Outcome outcome) const;
    // No data removes the saved game.
    RequestStatus Store(Outcome outcome, const SavedGame& game, const std::optional<Data>& data);

    // Keeps the better of the value and the one that is there. True when that is the new one.
    template <class T>
    bool Raise(ById<T>& values, std::string_view id, T value);

    ReplyQueue& replies_;
    Configuration configuration_;
    Profile profile_;
    NoticeEdge noticeEdge_ = NoticeEdge::Bottom;
    bool isAuthenticated_ = false;
    bool hasChanges_ = false;
};

}  // namespace lumbrel
