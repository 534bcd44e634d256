// What the game needs of a network that serves rewarded videos.
#pragma once

#include <functional>

namespace lumbrel {

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    // Completes once the network is ready.
    virtual void Init(std::function<void()> onComplete) = 0;

    virtual bool personalizedAds() const = 0;
    virtual void setPersonalizedAds(bool allowed) = 0;

    // Makes sure that a video is loaded or loading.
    virtual void LoadAds() = 0;
    virtual bool isRewardedAdLoaded() const = 0;
    virtual void ShowRewardedAd(std::function<void(bool rewarded)> onComplete) = 0;
};

}  // namespace lumbrel
