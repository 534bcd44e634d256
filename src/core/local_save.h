// The player's settings store. The whole game state is one record in it; everything else is a key a value.
// A setter takes effect at once, and Save makes everything last.
#pragma once

#include <string_view>

#include "core/game_mode.h"
#include "core/skin_id.h"
#include "core/text/language.h"
#include "engine/os/calendar.h"
#include "engine/os/storage/preferences.h"

namespace lumbrel {

class LocalSave {
public:
    static void Load();
    static void Save();

    // Empties the store. The state in memory stays, so nothing is saved for the rest of the run.
    static void Clear();
    static bool isCleared() { return isCleared_; }

    // Load found no game state.
    static inline bool firstLaunch = false;

    static GameMode lastGameMode();
    static void setLastGameMode(GameMode mode) { SetEnum("LastGameMode", mode); }

    static Language choosenLanguage() { return GetEnum("Language", Language::System); }
    static void setChoosenLanguage(Language language) { SetEnum("Language", language); }

    static int timePlayedSec() { return Preferences::GetInt("TimePlayed"); }
    static void setTimePlayedSec(int seconds) { Preferences::SetInt("TimePlayed", seconds); }

    static int totalMoves() { return Preferences::GetInt("TotalMoves"); }
    static void setTotalMoves(int count) { Preferences::SetInt("TotalMoves", count); }

    static int totalMistakes() { return Preferences::GetInt("TotalMistakes"); }
    static void setTotalMistakes(int count) { Preferences::SetInt("TotalMistakes", count); }

    static int daysInRow() { return Preferences::GetInt("DaysInRow", 1); }
    static void setDaysInRow(int days) { Preferences::SetInt("DaysInRow", days); }

    static int boardRotations() { return Preferences::GetInt("BoardRotations"); }
    static void setBoardRotations(int count) { Preferences::SetInt("BoardRotations", count); }

    static SkinId currentSkin() { return GetEnum("Skin", SkinId::Default); }
    static void setCurrentSkin(SkinId skin) { SetEnum("Skin", skin); }

    static DateTime lastLocalDateTime() { return GetDateTime("LastDateTime", Calendar::Now()); }
    static void setLastLocalDateTime(DateTime time) { SetDateTime("LastDateTime", time); }

    static int launchCounter() { return Preferences::GetInt("LaunchCounterField"); }
    static void setLaunchCounter(int count) { Preferences::SetInt("LaunchCounterField", count); }

    static bool soundOn() { return GetBool("SoundField", true); }
    static void setSoundOn(bool on) { SetBool("SoundField", on); }

    static bool gpgAutoConnect() { return GetBool("GPGAutoConnect", true); }
    static void setGpgAutoConnect(bool on) { SetBool("GPGAutoConnect", on); }

    static float mainMenuScrollPosition() { return Preferences::GetFloat("mainMenuScrollPosition", 1); }
    static void setMainMenuScrollPosition(float position) {
        Preferences::SetFloat("mainMenuScrollPosition", position);
    }

    // A key that is missing or unreadable gives the default.
    template <NamedEnum T>
    static T GetEnum(std::string_view key, T defValue) {
        return EnumHelper<T>::ParseOrDefault(Preferences::GetString(key), defValue);
    }
    template <NamedEnum T>
    static void SetEnum(std::string_view key, T value) {
        Preferences::SetString(key, Name(value));
    }

    static bool GetBool(std::string_view key, bool defValue) {
        return Preferences::GetInt(key, defValue) == 1;
    }
    static void SetBool(std::string_view key, bool value) { Preferences::SetInt(key, value); }

    static DateTime GetDateTime(std::string_view key, DateTime defValue);
    static void SetDateTime(std::string_view key, DateTime value);

private:
    static inline bool isCleared_ = false;
};

}  // namespace lumbrel
