// A platform's game service. Callbacks come on the main thread, in a later frame, or never; any may be empty.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrel {

class Texture;

class GameServicesSdk {
public:
    enum class Prompt { Never, Once, Always };
    enum class SignInStatus { Success, UiSignInRequired, Canceled, Failed };
    enum class RequestStatus { Success, AuthenticationError, InternalError };
    enum class NoticeEdge { Bottom, Top };

    struct Configuration {
        bool savedGames = false;
        bool debugLog = false;
    };

    struct Achievement {
        std::string id;
        double percent = 0;

        bool completed() const { return percent >= 100; }
    };

    // The handle of an opened saved game.
    struct SavedGame {
        std::string name;
    };

    using Data = std::vector<std::uint8_t>;
    using Result = std::function<void(bool success)>;

    virtual ~GameServicesSdk() = default;

    virtual void Activate(Configuration configuration) = 0;

    virtual void Authenticate(Prompt prompt, std::function<void(SignInStatus)> done) = 0;
    virtual void SignOut() = 0;
    virtual bool isAuthenticated() const = 0;
    // Null for a player who has none.
    virtual std::shared_ptr<const Texture> picture() const = 0;

    // At 100 percent an achievement is unlocked.
    virtual void ReportProgress(std::string_view id, double percent, Result done) = 0;
    virtual void ReportScore(std::string_view id, std::int64_t score, Result done) = 0;
    virtual void IncrementEvent(std::string_view id, unsigned amount) = 0;
    virtual void LoadAchievements(std::function<void(std::span<const Achievement>)> done) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void PlaceNotices(NoticeEdge edge) = 0;

    // From the cache or the network; of two conflicting copies the more recent wins. A new one is empty.
    virtual void OpenSavedGame(std::string_view name,
                               std::function<void(RequestStatus, const SavedGame&)> done) = 0;
    virtual void ReadSavedGame(const SavedGame& game,
                               std::function<void(RequestStatus, const Data&)> done) = 0;
    virtual void CommitSavedGame(const SavedGame& game, const Data& data,
                                 std::function<void(RequestStatus)> done) = 0;
    virtual void DeleteSavedGame(const SavedGame& game, std::function<void(RequestStatus)> done) = 0;
};

std::string_view Name(GameServicesSdk::SignInStatus status);
std::string_view Name(GameServicesSdk::RequestStatus status);

}  // namespace lumbrel
