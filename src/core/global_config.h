// The compiled-in settings. The services' file and the remote configuration may overwrite them at start-up;
// after that they are only read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "core/skin_id.h"

namespace lumbrel {

struct GlobalConfig {
    static inline bool DebugLevelsLoop = false;  // past the last level, go back to level 1
    static inline bool DebugHotKeys = false;
    static inline bool DebugSoundProducersBuild = false;  // sound clips come from loose files
    static inline bool DebugLogs = false;
    static inline bool DebugNoAds = false;
    static inline bool DebugNoAnalytics = false;
    static inline bool DebugNoHintButton = false;
    static inline bool DebugNoRateUs = false;

    static inline std::string GameName = "Lumbrel";
    static inline bool FreezeHunterOn = true;
    static inline bool FrameRateProfilerOn = true;

    static inline int InitialSkips = 3;  // the least hint credits on a first launch
    static inline int DailyHintCredits = 5;

    static std::vector<GameMode> AvailableModes;
    static std::vector<GameMode> MainMenuModes;
    static std::map<GameMode, int> TotalAvailableLevels;
    static std::vector<SkinId> SkinsOrderInStore;
    static std::vector<SkinId> AllSkins;

    static inline float CheckAdsPeriodSec = 10;
    static inline bool GpgNoUIPromtAtStart = false;
    static inline int LevelsBetweenAppReviewPopup = 50;
    static inline int AppReviewMinLevel = 10;

    // Addresses and accounts of outside services, from config/services.json. An empty address is not used.
    static inline std::string RemoteConfigUrl;
    static inline std::string PrivacyPolicyLink;
    static inline std::string RateUsUrl;
    static inline std::string MoPubRewardedAdId;
    static inline std::string FlurryApiKey1;
    static inline std::string FlurryApiKey2;
    static inline std::string FlurryApiKey3;
    static inline std::string FlurryApiKey4;
    static inline std::string FlurryApiKey5;
};

}  // namespace lumbrel
