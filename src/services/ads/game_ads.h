// Rewarded videos: keeps one loaded, and shows it, or else the popup that says why not.
#pragma once

#include <functional>

namespace lumbrel {

class IAdNetwork;

class GameAds {
public:
    static void Init();
    static bool inited() { return adNetwork_ != nullptr; }

    // All three are false, or do nothing, before Init.
    static bool isRewardedAdLoaded();
    static bool personalizedAds();
    static void setPersonalizedAds(bool allowed);

    // Completes with true only when a video was watched to its reward.
    static void ShowRewardedAdsWithErrorPopups(std::function<void(bool rewarded)> onComplete);

private:
    static void Update();
    static void LoadAds();

    static inline IAdNetwork* adNetwork_ = nullptr;
    static inline float checkAdsTimer_ = 999999;  // seconds; the first load is the network's cue
};

}  // namespace lumbrel
