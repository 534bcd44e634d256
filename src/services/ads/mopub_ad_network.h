// The ad network over the mediation SDK, and the state of its one rewarded video.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/sdk/ads_sdk.h"
#include "services/ads/ad_network.h"

namespace lumbrel {

// Idle, loading, loaded, showing, and idle again.
class MoPubRewardedVideo {
public:
    explicit MoPubRewardedVideo(AdsSdk& sdk) : sdk_(sdk) {}

    // Once the SDK is ready. Until then it would not answer a request, so Load makes none.
    void Init();
    void Load();
    void Show(std::function<void(bool rewarded)> onComplete);

    bool isLoaded() const { return isLoaded_; }
    bool isShowing() const { return isShowing_; }

private:
    void OnLoaded();
    void OnLoadFailed(std::string_view reason);
    void OnExpired();
    void OnRewarded();
    void OnClosed();

    AdsSdk& sdk_;
    std::vector<Connection> connections_;  // none before Init
    std::string adUnitId_;
    std::function<void(bool)> onComplete_;
    bool isLoaded_ = false;
    bool isShowing_ = false;
    bool isLoading_ = false;
    bool rewarded_ = false;
};

class MoPubAdNetwork final : public Component, public IAdNetwork {
public:
    static inline MoPubAdNetwork* instance = nullptr;

    explicit MoPubAdNetwork(AdsSdk& sdk);

    void Init(std::function<void()> onComplete) override;

    bool personalizedAds() const override { return sdk_.hasConsent(); }
    // Consent can only be taken back.
    void setPersonalizedAds(bool allowed) override;

    void LoadAds() override { rewardedVideo_.Load(); }
    bool isRewardedAdLoaded() const override { return rewardedVideo_.isLoaded(); }
    bool isRewardedShowing() const { return rewardedVideo_.isShowing(); }
    void ShowRewardedAd(std::function<void(bool)> onComplete) override {
        rewardedVideo_.Show(std::move(onComplete));
    }

private:
    void OnInitialized();

    AdsSdk& sdk_;
    MoPubRewardedVideo rewardedVideo_;
    std::function<void()> onInitialized_;
    bool inited_ = false;
};

}  // namespace lumbrel
