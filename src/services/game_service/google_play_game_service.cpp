/*
 * Connects the game to the platform's game service: signing in, achievements, scores, events and a
 * copy of the game state in the cloud. The sign-in methods lead to AuthResult, and success goes on
 * to OnConnected, which starts reading the cloud copy before it tells the listeners. That copy is
 * merged into the local state, and saving is refused until the current sign-in has read it, so
 * unseen progress is not overwritten. Calls to the SDK run inside Guard, which logs exceptions
 * instead of passing them on.
 */
#include "services/game_service/google_play_game_service.h"

#include <algorithm>
#include <utility>

#include "core/game_state_serialization.h"
#include "core/global_config.h"
#include "core/local_save.h"
#include "core/shared_data.h"
#include "engine/os/log.h"
#include "puzzle/levels/levels_collection_so.h"
#include "services/game_service/events_controller.h"
#include "services/when_ready.h"
#include "ui/popups/popup_type.h"
#include "ui/popups/popups_controller.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

using Prompt = GameServicesSdk::Prompt;

// No trouble with the service may take the game down.
template <class Operation>
void Guard(const Operation& operation) {
    try {
        operation();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

// Hands the id's name to `send`, if the player is signed in.
template <class Id, class Send>
void Report(const GameServicesSdk& sdk, std::string_view kind, Id id, const Send& send) {
    Guard([&] {
        if (!sdk.isAuthenticated()) return;
        // An id without a name has nothing that the service would recognise, so it is logged and
        // not sent.
        if (Name(id).empty()) {
            Log::Error("GPG: Unknown {} id: {}", kind, static_cast<int>(id));
        } else {
            send(Name(id));
        }
    });
}

// The achievement whose service id this is. A member's value in decimal is no service id, though
// EnumHelper would take it.
std::optional<AchievementId> AchievementOf(std::string_view serviceId) {
    const std::optional<AchievementId> id = EnumHelper<AchievementId>::Parse(serviceId);
    return id && Name(*id) == serviceId ? id : std::nullopt;
}

bool IsBetterProgressKnown(const UIController& ui) {
    const ModeProgress current = SharedData::currentLevel;
    if (ui.state() == UIController::State::Gameplay && !SharedData::isTutorial()) {
        // A finished mode's furthest position is one past its last level, where there is nothing to go to.
        return current.levelNum < std::min(SharedData::progress[current.gameMode].levelNum,
                                           LevelsCollectionSO::instance->GetTotalLevels(current.gameMode));
    }
    // Outside normal play the offer is made only to someone placed in the tutorial whose progress
    // in the normal mode is already at level 2 or beyond.
    return current.gameMode == GameMode::Tutorial && SharedData::progress[GameMode::Normal].levelNum >= 2;
}

void OfferBetterProgress() {
    UIController& ui = *UIController::instance;
    // Every return to the foreground reads the cloud copy, also while the offer stands.
    if (ui.popupsController().IsRequested(PopupType::BetterProgress)) return;
    if (IsBetterProgressKnown(ui)) ui.ShowPopup(PopupType::BetterProgress);
}

void OnGameStateLoaded() {
    // The cloud can answer before the local game has loaded, and the comparison needs both.
    WhenReady([] { return SharedData::isGameLoaded; }, OfferBetterProgress);
}

}  // namespace

GooglePlayGameService::GooglePlayGameService(GameServicesSdk& sdk) : sdk_(sdk) {
    // Only a reference to the SDK is kept, so the SDK must outlive this object.
    Guard([&] { sdk_.Activate({.savedGames = true, .debugLog = GlobalConfig::DebugLogs}); });
}

// ---- Signing in

void GooglePlayGameService::StartAndTrySilentSignIn() {
    Guard([&] {
        Log::Info("GPG: Silent sign in");
        sdk_.Authenticate(
            GlobalConfig::GpgNoUIPromtAtStart ? Prompt::Never : Prompt::Once, [this](SignInStatus status) {
                // The silent attempt was not allowed to show anything, so the need for a visible
                // sign-in is noted. Cancelling or succeeding later clears it.
                if (status == SignInStatus::UiSignInRequired && GlobalConfig::GpgNoUIPromtAtStart)
                    isUiLoginNeeded_ = true;
                AuthResult(status);
            });
    });
}

void GooglePlayGameService::TrySignInIfUiIsNeeded(Done onComplete) {
    Guard([&] {
        Log::Info("GPG: UI sign in");
        sdk_.Authenticate(Prompt::Once, [this, onComplete](SignInStatus status) {
            if (status == SignInStatus::Success) {
                // On success the caller is told only after the cloud copy has been dealt with, by
                // CompleteLoad. This must be set before AuthResult, which starts that load. Any
                // other status calls back straight away.
                onLoadGameStateComplete_ = onComplete;
            } else if (onComplete) {
                onComplete();
            }
            AuthResult(status);
        });
    });
}

void GooglePlayGameService::ForceSignIn() {
    Guard([&] {
        Log::Info("GPG: Force sign in");
        sdk_.Authenticate(Prompt::Always, [this](SignInStatus status) { AuthResult(status); });
    });
}

void GooglePlayGameService::SignOut(Done onComplete) {
    Guard([&] {
        if (!isLoggedIn()) return;
        sdk_.SignOut();
        if (onComplete) onComplete();
        LocalSave::setGpgAutoConnect(false);
    });
}

void GooglePlayGameService::AuthResult(SignInStatus status) {
    Log::Info("GPG: Auth result: {}", Name(status));
    // Cancelling is taken as a refusal and turns automatic connection off. Statuses other than
    // these two leave the setting alone, so a passing failure does not change it.
    if (status == SignInStatus::Canceled) {
        LocalSave::setGpgAutoConnect(false);
        isUiLoginNeeded_ = false;
    } else if (status == SignInStatus::Success) {
        // This can run in a callback after the Guard around Authenticate has returned, so it needs
        // its own.
        Guard([&] { OnConnected(); });
    }
}

void GooglePlayGameService::OnConnected() {
    // Numbers this sign-in, so that an answer to a read begun under an earlier one can be told
    // apart.
    ++signIns_;
    // Blocks saving until the copy belonging to this sign-in has been read.
    isCloudCopyRead_ = false;
    isUiLoginNeeded_ = false;
    sdk_.PlaceNotices(GameServicesSdk::NoticeEdge::Top);
    LoadGameStateFromCloud();
    savedImageTrick_ = sdk_.picture();
    LocalSave::setGpgAutoConnect(true);
    onLoggedIn();
    // Runs at every sign-in, but only the first call has an effect.
    EventsController::Init();
}

// ---- Achievements, scores and events

void GooglePlayGameService::UnlockAchievement(AchievementId achievement, Result onComplete) {
    // Full progress is what unlocks an achievement, so both go through one call.
    SetAchievementProgress(achievement, 100, std::move(onComplete));
}

void GooglePlayGameService::SetAchievementProgress(AchievementId achievement, double percent,
                                                   Result onComplete) {
    Report(sdk_, "achievement", achievement,
           [&](std::string_view id) { sdk_.ReportProgress(id, percent, onComplete); });
}

void GooglePlayGameService::ReportScore(LeaderboardId leaderboard, std::int64_t score, Result onComplete) {
    Report(sdk_, "leaderboard", leaderboard,
           [&](std::string_view id) { sdk_.ReportScore(id, score, onComplete); });
}

void GooglePlayGameService::ReportTimedScore(LeaderboardId leaderboard, std::chrono::milliseconds timeSpan,
                                             Result onComplete) {
    // The score is a whole number of milliseconds: a time of 1.5 seconds is sent as 1500.
    ReportScore(leaderboard, timeSpan.count(), std::move(onComplete));
}

void GooglePlayGameService::IncrementEvent(EventId eventId, unsigned value) {
    Report(sdk_, "event", eventId, [&](std::string_view id) { sdk_.IncrementEvent(id, value); });
}

void GooglePlayGameService::ShowAchievements() {
    Guard([&] { sdk_.ShowAchievements(); });
}

void GooglePlayGameService::ShowLeaderboards() {
    Guard([&] { sdk_.ShowLeaderboards(); });
}

void GooglePlayGameService::LoadAchievementsState(std::function<void(const Achievements&)> callback) {
    Guard([&] {
        Log::Info("GPG: Load achievements state");
        sdk_.LoadAchievements([callback](std::span<const GameServicesSdk::Achievement> records) {
            Achievements known;
            for (const GameServicesSdk::Achievement& record : records) {
                // Records whose id matches no member of AchievementId are left out of the result.
                if (const std::optional<AchievementId> id = AchievementOf(record.id)) known[*id] = record;
            }
            if (callback) callback(known);
        });
    });
}

// ---- The cloud copy

void GooglePlayGameService::LoadGameStateFromCloud() {
    Guard([&] {
        // Nothing can be read while signed out, but a waiting caller still has to be released.
        if (!isLoggedIn()) return CompleteLoad();
        Log::Info("GPG: Load game state from cloud");
        // Binds the number of the sign-in as it is now; OnCloudCopyRead compares it with the
        // number at the time of the answer.
        const auto onRead = std::bind_front(&GooglePlayGameService::OnCloudCopyRead, this, signIns_);
        sdk_.OpenSavedGame(CloudFileName, [this, onRead](RequestStatus status, const SavedGame& game) {
            if (status == RequestStatus::Success) {
                sdk_.ReadSavedGame(game, onRead);
            } else {
                // A failed open takes the same route as a failed read, so the error is logged and
                // the load completed in one place.
                onRead(status, GameServicesSdk::Data());
            }
        });
    });
}

void GooglePlayGameService::OnCloudCopyRead(int signIn, RequestStatus status,
                                            const GameServicesSdk::Data& data) {
    if (status != RequestStatus::Success) {
        Log::Error("GPG: Load save game error: {}", Name(status));
        // isCloudCopyRead_ is left as it was, so after a failed first read saving stays blocked.
        return CompleteLoad();
    }
    Log::Info("GPG: Load save game success");
    // Taken before the merge, to tell afterwards whether the cloud brought anything new.
    const Bytes before = GameStateSerialization::ToBytes();
    const bool isMerged = !data.empty() && GameStateSerialization::LoadFrom(data);
    // A damaged copy has been read all the same: the next save puts a sound one in its place. Only one of a
    // later version, which may hold more than this game can see, stays as it is.
    const bool isDamaged = !data.empty() && !isMerged && !GameStateSerialization::IsOfLaterVersion(data);
    if (isDamaged && !std::exchange(isDamageReported_, true))
        Log::Warning("GPG: The cloud copy cannot be read; the next save replaces it");
    // Empty data means that there is no copy to lose, so writing may begin. A copy of a later
    // version gives false, which keeps saving blocked. An answer from an earlier sign-in does not
    // touch the flag.
    if (signIn == signIns_) isCloudCopyRead_ = data.empty() || isMerged || isDamaged;
    if (isMerged) {
        // What the cloud copy brought is kept at once: the next save may be a long way off, or never come.
        if (GameStateSerialization::ToBytes() != before) LocalSave::Save();
        OnGameStateLoaded();
    }
    CompleteLoad();
}

void GooglePlayGameService::CompleteLoad() {
    // The stored callback is emptied before it runs, so it is called once and may itself lead to a
    // new one being set.
    if (const Done done = std::exchange(onLoadGameStateComplete_, nullptr)) done();
}

bool GooglePlayGameService::mayWriteCloudCopy() const {
    // The last condition keeps a cleared local state from replacing the copy in the cloud.
    return isLoggedIn() && isCloudCopyRead_ && !LocalSave::isCleared();
}

void GooglePlayGameService::SaveGameStateToCloud() {
    Guard([&] {
        if (!mayWriteCloudCopy()) return;
        Log::Info("GPG: Save game state to cloud");
        sdk_.OpenSavedGame(CloudFileName, [this](RequestStatus opened, const SavedGame& game) {
            Log::Info("GPG: Load save data status: {}", Name(opened));
            // Asked again because opening takes time, during which the player may have signed out
            // or the local state may have been cleared.
            if (opened != RequestStatus::Success || !mayWriteCloudCopy()) return;
            // The state is serialized here and not when saving was requested, so the commit
            // carries what has changed in between.
            sdk_.CommitSavedGame(game, GameStateSerialization::ToBytes(), [](RequestStatus status) {
                if (status == RequestStatus::Success) {
                    Log::Info("GPG: Game saved");
                } else {
                    Log::Error("GPG: Save game error: {}", Name(status));
                }
            });
        });
    });
}

void GooglePlayGameService::ClearGameStateInCloud(Done onComplete) {
    // Being signed out, a failed open and the answer to the deletion all end here, so the caller
    // is told in each of these cases. The callback gets no status: errors are only logged.
    const auto finish = [onComplete](RequestStatus status) {
        if (status != RequestStatus::Success) Log::Error("GPG: Delete save game error: {}", Name(status));
        if (onComplete) onComplete();
    };
    Guard([&] {
        // With nobody signed in there is no copy to delete, which counts as success.
        if (!isLoggedIn()) return finish(RequestStatus::Success);
        sdk_.OpenSavedGame(CloudFileName, [this, finish](RequestStatus status, const SavedGame& game) {
            if (status == RequestStatus::Success) {
                sdk_.DeleteSavedGame(game, finish);
            } else {
                finish(status);
            }
        });
    });
}

}  // namespace lumbrel
