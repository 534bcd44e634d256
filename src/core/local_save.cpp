#include "core/local_save.h"

#include <algorithm>
#include <climits>

#include "core/game_state_serialization.h"
#include "core/service_settings.h"
#include "core/shared_data.h"
#include "core/sound/sound.h"
#include "core/text/locale.h"
#include "engine/os/log.h"
#include "engine/os/storage/instant_app_cookie.h"

namespace lumbrel {
namespace {

constexpr std::string_view kGameStateKey = "Main";
constexpr std::string_view kCameraViewKey = "CameraViewType";

// Leaves room to count on from whatever the file holds.
constexpr int kMaxCount = INT_MAX / 2;

// Values that live in memory and pass through the store at Load and Save.
template <class T>
struct Mirrored {
    std::string_view key;
    T& value;
};

const Mirrored<bool> kFlags[] = {
    {"IsLockedView", SharedData::isCameraViewLocked},
    {"RateUsDone", ServiceSettings::rateUsDone},
    {"NotificationsField", ServiceSettings::notificationsEnabled},
    {"Vibration", SharedData::vibrationOn},
};

const Mirrored<int> kCounters[] = {
    {"RateLevelsCompleteAfterLastPopup", ServiceSettings::levelsCompleteAfterLastPopup},
    {"CrystalsTouch", SharedData::crystalsTouch},
};

// The cookie goes only once the store keeps what it held.
void MigrateInstantAppCookie() {
    try {
        const Bytes record = InstantAppCookie::Get();
        if (record.empty() || !GameStateSerialization::LoadFrom(record)) return;
        Preferences::SetString(kGameStateKey, GameStateSerialization::ToString());
        LocalSave::setLastGameMode(GameMode::Normal);
        if (Preferences::Flush()) InstantAppCookie::Clear();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

}  // namespace

void LocalSave::Load() {
    Log::Info("LocalSave: Load");
    const std::string gameState = Preferences::GetString(kGameStateKey);
    firstLaunch = gameState.empty();
    if (firstLaunch) {
        MigrateInstantAppCookie();
    } else if (!GameStateSerialization::Load(gameState)) {
        // A later version's record, or one mangled by hand: the next save writes over it, so a copy of the
        // file is kept as a damaged one is. The game goes on with the state it had, and the other settings.
        Preferences::KeepCopy("its game state cannot be read");
    }

    for (const auto& [key, flag] : kFlags) flag = GetBool(key, flag);
    for (const auto& [key, counter] : kCounters)
        counter = std::clamp(Preferences::GetInt(key, counter), 0, kMaxCount);
    SharedData::cameraViewType = GetEnum(kCameraViewKey, SharedData::cameraViewType);
    setLaunchCounter(std::min(launchCounter(), INT_MAX - 1) + 1);
}

void LocalSave::Save() {
    if (isCleared_) return;
    Log::Info("LocalSave: Save");
    Preferences::SetString(kGameStateKey, GameStateSerialization::ToString());
    // While the game loads there is no mode yet, and storing that would send the player back to the tutorial.
    if (const GameMode mode = SharedData::currentLevel.gameMode; mode != GameMode::None)
        setLastGameMode(mode);
    setChoosenLanguage(Locale::choosenLanguage());
    setSoundOn(Sound::isSoundOn());

    for (const auto& [key, flag] : kFlags) SetBool(key, flag);
    for (const auto& [key, counter] : kCounters) Preferences::SetInt(key, counter);
    SetEnum(kCameraViewKey, SharedData::cameraViewType);
    Preferences::Flush();
}

void LocalSave::Clear() {
    isCleared_ = true;
    Preferences::DeleteAll();
    Preferences::Flush();
}

GameMode LocalSave::lastGameMode() {
    const GameMode mode = GetEnum("LastGameMode", GameMode::Tutorial);
    return mode == GameMode::None ? GameMode::Tutorial : mode;
}

DateTime LocalSave::GetDateTime(std::string_view key, DateTime defValue) {
    return DateTime::ParseEnUs(Preferences::GetString(key)).value_or(defValue);
}

void LocalSave::SetDateTime(std::string_view key, DateTime value) {
    Preferences::SetString(key, value.ToEnUs());
}

}  // namespace lumbrel
