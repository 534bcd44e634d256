/*
 * Keeps one player's profile in memory and serves sign-in, reports and saved games from it, with
 * answers going out through the reply queue. Activate loads the profile and should come before
 * Authenticate, because SignIn decides by the stored flags; reports and saved games are refused
 * until a sign-in has succeeded. Reports only mark the profile as changed, and Flush later writes
 * it whole. Saved games go through Store, which flushes at once, because its answer has to say
 * whether the data reached the file.
 */
#include "engine/sdk/local/local_game_services.h"

#include <limits>
#include <utility>

#include "engine/os/log.h"
#include "engine/os/storage/base64.h"
#include "engine/os/storage/data_file.h"

namespace lumbrel {
namespace {

constexpr std::string_view kFileName = "game_service.json";

using Profile = LocalGameServices::Profile;

// Reports bad Base64 through the JSON entry that holds it. Fail must not return, since no value
// follows it.
Bytes DecodeSavedGame(const Json& json) {
    try {
        return Base64::Decode(json.text());
    } catch (const std::invalid_argument& damage) {
        json.Fail(damage.what());
    }
}

template <class T>
void ReadTable(const Json& file, std::string_view name, LocalGameServices::ById<T>& table) {
    const Json* const stored = file.Find(name);
    // A table that the file does not have stays empty and is no error.
    if (!stored) return;
    for (const Json::Member& entry : stored->members()) {
        if constexpr (std::is_same_v<T, Bytes>) {
            table[entry.name] = DecodeSavedGame(entry.value);
        } else {
            table[entry.name] = entry.value.As<T>();
        }
    }
}

template <class T>
Json WriteTable(const LocalGameServices::ById<T>& table) {
    Json::Object members;
    for (const auto& [id, value] : table) {
        if constexpr (std::is_same_v<T, Bytes>) {
            members.push_back({id, Base64::Encode(value)});
        } else {
            members.push_back({id, value});
        }
    }
    return members;
}

// Builds a separate profile, so that if an entry throws halfway, the caller's profile is not left
// half replaced.
Profile ReadProfile(const Json& file) {
    Profile profile;
    profile.hasSignedIn = file.Get("hasSignedIn", false);
    profile.isSignedOut = file.Get("isSignedOut", false);
    ReadTable(file, "achievements", profile.achievements);
    ReadTable(file, "bestScores", profile.bestScores);
    ReadTable(file, "events", profile.events);
    ReadTable(file, "savedGames", profile.savedGames);
    return profile;
}

Json WriteProfile(const Profile& profile) {
    return Json::Object{{"hasSignedIn", profile.hasSignedIn},
                        {"isSignedOut", profile.isSignedOut},
                        {"achievements", WriteTable(profile.achievements)},
                        {"bestScores", WriteTable(profile.bestScores)},
                        {"events", WriteTable(profile.events)},
                        {"savedGames", WriteTable(profile.savedGames)}};
}

}  // namespace

bool LocalGameServices::Flush() {
    // With no changes this is true without touching the file, because the || stops at its left
    // side.
    return !std::exchange(hasChanges_, false) || DataFile::Write(kFileName, WriteProfile(profile_));
}

void LocalGameServices::Activate(Configuration configuration) {
    configuration_ = configuration;
    DataFile::Read(kFileName, [this](const Json& file) { profile_ = ReadProfile(file); });
}

void LocalGameServices::Authenticate(Prompt prompt, std::function<void(SignInStatus)> done) {
    // SignIn runs inside the reply, so isAuthenticated() does not change before the answer is due.
    replies_.Post(outcomes.signIn, [=, this] {
        const SignInStatus status = SignIn(prompt);
        if (configuration_.debugLog) Log::Info("Local game service: sign-in: {}", Name(status));
        if (done) done(status);
    });
}

// A player who signed in before and has not signed out is let in with any prompt. A new player
// needs Once or Always; after a sign-out only Always will do, and Once gives UiSignInRequired.
GameServicesSdk::SignInStatus LocalGameServices::SignIn(Prompt prompt) {
    if (outcomes.signIn == Outcome::Fail) return SignInStatus::Failed;
    if (!profile_.hasSignedIn || profile_.isSignedOut) {
        const bool mayAsk = prompt == Prompt::Always || (prompt == Prompt::Once && !profile_.isSignedOut);
        if (!mayAsk) return SignInStatus::UiSignInRequired;
    }
    // Checked after the prompt: a player who may not be asked has nothing to cancel, and gets
    // UiSignInRequired instead.
    if (outcomes.signIn == Outcome::Cancel) return SignInStatus::Canceled;

    // Must come before the two flags are overwritten. Repeating a sign-in changes nothing and
    // causes no write, while |= keeps a change that is already waiting.
    hasChanges_ |= !profile_.hasSignedIn || profile_.isSignedOut;
    profile_.hasSignedIn = true;
    profile_.isSignedOut = false;
    isAuthenticated_ = true;
    return SignInStatus::Success;
}

void LocalGameServices::SignOut() {
    isAuthenticated_ = false;
    profile_.isSignedOut = true;
    hasChanges_ = true;
}

template <class T>
bool LocalGameServices::Raise(ById<T>& values, std::string_view id, T value) {
    // A new id starts at 0, so a first report of 0 counts as no rise.
    T& best = values[std::string(id)];
    if (value <= best) return false;
    best = value;
    hasChanges_ = true;
    return true;
}

void LocalGameServices::ReportProgress(std::string_view id, double percent, Result done) {
    // The cap makes the unlock happen once: 150 is stored as 100 and announced, and a later 120
    // also becomes 100, which is no rise.
    const Achievement reported{std::string(id), std::min(percent, 100.0)};
    if (acceptsReports() && Raise(profile_.achievements, id, reported.percent) && reported.completed()) {
        // The capture holds its own copy of the id, since the caller's view may be gone when the
        // reply runs.
        replies_.Post(Outcome::Succeed, [this, reported] { onAchievementUnlocked(reported.id); });
    }
    replies_.Answer(outcomes.report, std::move(done), acceptsReports());
}

void LocalGameServices::ReportScore(std::string_view id, std::int64_t score, Result done) {
    if (acceptsReports()) Raise(profile_.bestScores, id, score);
    replies_.Answer(outcomes.report, std::move(done), acceptsReports());
}

void LocalGameServices::IncrementEvent(std::string_view id, unsigned amount) {
    if (!acceptsReports()) return;
    const std::int64_t count = profile_.events[std::string(id)];
    // Compared by subtraction, because count + amount could itself overflow. With a count 3 below
    // the maximum and an amount of 5, the increment is dropped and the count stays.
    if (count <= std::numeric_limits<std::int64_t>::max() - amount)
        Raise(profile_.events, id, count + amount);
}

void LocalGameServices::LoadAchievements(std::function<void(std::span<const Achievement>)> done) {
    std::vector<Achievement> records;
    // When reports are refused, the list handed to the answer is empty.
    if (acceptsReports()) {
        for (const auto& [id, percent] : profile_.achievements) records.push_back({id, percent});
    }
    replies_.Answer(outcomes.report, std::move(done), std::move(records));
}

GameServicesSdk::RequestStatus LocalGameServices::SavedGameStatus(Outcome outcome) const {
    // Tested first, so a signed-out player gets AuthenticationError even when saved games are
    // switched off.
    if (!isAuthenticated_) return RequestStatus::AuthenticationError;
    return configuration_.savedGames && outcome == Outcome::Succeed ? RequestStatus::Success
                                                                    : RequestStatus::InternalError;
}

void LocalGameServices::OpenSavedGame(std::string_view name,
                                      std::function<void(RequestStatus, const SavedGame&)> done) {
    // The name is not looked up: opening a game that does not exist succeeds, and reading it then
    // gives empty data.
    replies_.Answer(outcomes.open, std::move(done), SavedGameStatus(outcomes.open),
                    SavedGame{std::string(name)});
}

void LocalGameServices::ReadSavedGame(const SavedGame& game,
                                      std::function<void(RequestStatus, const Data&)> done) {
    const RequestStatus status = SavedGameStatus(outcomes.read);
    const auto stored = profile_.savedGames.find(game.name);
    // Guards the use of `stored` below, which may be the end iterator. Status and data are both
    // settled now, not when the reply runs.
    const bool hasData = status == RequestStatus::Success && stored != profile_.savedGames.end();
    replies_.Answer(outcomes.read, std::move(done), status, hasData ? stored->second : Data());
}

void LocalGameServices::CommitSavedGame(const SavedGame& game, const Data& data,
                                        std::function<void(RequestStatus)> done) {
    replies_.Answer(outcomes.commit, std::move(done), Store(outcomes.commit, game, data));
}

void LocalGameServices::DeleteSavedGame(const SavedGame& game, std::function<void(RequestStatus)> done) {
    replies_.Answer(outcomes.remove, std::move(done), Store(outcomes.remove, game, std::nullopt));
}

GameServicesSdk::RequestStatus LocalGameServices::Store(Outcome outcome, const SavedGame& game,
                                                        const std::optional<Data>& data) {
    if (const RequestStatus status = SavedGameStatus(outcome); status != RequestStatus::Success)
        return status;

    // The copy allows a way back if the file cannot be written.
    ById<Data> before = profile_.savedGames;
    // Erasing first serves both callers: a commit puts the new data in, and a delete stops here.
    // Deleting an unknown name also succeeds.
    profile_.savedGames.erase(game.name);
    if (data) profile_.savedGames[game.name] = *data;
    hasChanges_ = true;
    // Writes the whole profile, so reports that were waiting are saved along with the game.
    if (Flush()) return RequestStatus::Success;
    // Memory goes back to the earlier games, so that a later read does not return data whose
    // commit was answered with an error.
    profile_.savedGames = std::move(before);
    return RequestStatus::InternalError;
}

}  // namespace lumbrel
