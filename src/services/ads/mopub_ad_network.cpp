/*
 * Follows the SDK's events to run one rewarded video and reports the result through callbacks. The
 * network waits for the SDK to initialise, then connects the video to its events, and only then
 * tells its caller. A show ends on the close event, and the reward event before it merely sets a
 * flag.
 */
#include "services/ads/mopub_ad_network.h"

#include <utility>

#include "core/global_config.h"
#include "engine/os/log.h"

namespace lumbrel {
namespace {

void LogVideo(std::string_view message) {
    Log::Info("MoPub Rewarded: {}", message);
}

}  // namespace

void MoPubRewardedVideo::Init() {
    adUnitId_ = GlobalConfig::MoPubRewardedAdId;
    sdk_.LoadRewardedVideoAdapters({&adUnitId_, 1});
    // A filled connection list also marks the video as ready, since Load does nothing while it is
    // empty.
    connections_.push_back(sdk_.onVideoLoaded.Connect([this] { OnLoaded(); }));
    connections_.push_back(
        sdk_.onVideoLoadFailed.Connect([this](std::string_view reason) { OnLoadFailed(reason); }));
    connections_.push_back(sdk_.onVideoExpired.Connect([this] { OnExpired(); }));
    connections_.push_back(sdk_.onVideoRewarded.Connect([this] { OnRewarded(); }));
    connections_.push_back(sdk_.onVideoClosed.Connect([this] { OnClosed(); }));
    LogVideo("Init");
}

void MoPubRewardedVideo::Load() {
    if (connections_.empty() || isLoaded_ || isShowing_ || isLoading_) return;
    isLoading_ = true;
    LogVideo("Load");
    sdk_.RequestRewardedVideo(adUnitId_);
}

void MoPubRewardedVideo::Show(std::function<void(bool)> onComplete) {
    if (!isLoaded_ || isShowing_) return onComplete(false);
    // The state is set before the SDK is called, so an event raised inside that call already finds
    // the show under way.
    onComplete_ = std::move(onComplete);
    isLoaded_ = false;
    isShowing_ = true;
    rewarded_ = false;
    LogVideo("Showing");
    sdk_.ShowRewardedVideo(adUnitId_);
}

void MoPubRewardedVideo::OnLoaded() {
    isLoading_ = false;
    isLoaded_ = true;
    LogVideo("Loaded");
}

void MoPubRewardedVideo::OnLoadFailed(std::string_view reason) {
    isLoaded_ = false;
    // Without this, Load would take the failed request for a running one and never ask again.
    isLoading_ = false;
    Log::Error("MoPub Rewarded: Load failed: {}", reason);
}

void MoPubRewardedVideo::OnExpired() {
    isLoaded_ = false;
    LogVideo("Expired");
}

void MoPubRewardedVideo::OnRewarded() {
    LogVideo("Receive reward");
    rewarded_ = true;
}

void MoPubRewardedVideo::OnClosed() {
    isLoaded_ = false;
    isShowing_ = false;
    LogVideo("Closed");
    // The callback is moved out before it runs, so it can start another show and store a new
    // callback, and a repeated close event finds nothing to call.
    if (const auto onComplete = std::exchange(onComplete_, nullptr)) onComplete(rewarded_);
}

MoPubAdNetwork::MoPubAdNetwork(AdsSdk& sdk) : sdk_(sdk), rewardedVideo_(sdk) {
    instance = this;
    Listen(sdk.onInitialized, [this] { OnInitialized(); });
}

void MoPubAdNetwork::Init(std::function<void()> onComplete) {
    Log::Info("Mopub: Initializing...");
    if (inited_) {
        onComplete();
    } else {
        // Kept until the SDK reports back; a second Init before then replaces the first callback.
        onInitialized_ = std::move(onComplete);
    }
    sdk_.Initialize({&GlobalConfig::MoPubRewardedAdId, 1});
}

void MoPubAdNetwork::OnInitialized() {
    // A repeated event stops here, as a second Init of the video would connect its handlers twice.
    if (std::exchange(inited_, true)) return;
    const std::optional<bool> applies = sdk_.isGdprApplicable();
    Log::Info("Mopub: Initialized. IsGdprApplicable: {}", !applies ? "Unknown" : *applies ? "True" : "False");
    rewardedVideo_.Init();
    if (const auto onInitialized = std::exchange(onInitialized_, nullptr)) onInitialized();
}

void MoPubAdNetwork::setPersonalizedAds(bool allowed) {
    if (!allowed) sdk_.RevokeConsent();
}

}  // namespace lumbrel
