// An advert mediator with one video in stock, which whoever listens to onPlay puts on the screen. It never
// asks for consent to personalised adverts, and so has none unless ads.json says that it was given.
// Its videos come over the network: offline, a loaded one expires and a request waits for the network.
#pragma once

#include <optional>
#include <string>

#include "engine/sdk/ads_sdk.h"
#include "engine/sdk/local/reply_queue.h"

namespace lumbrel {

class LocalAds final : public AdsSdk {
public:
    struct Outcomes {
        Outcome initialize, load, show;
    };

    explicit LocalAds(ReplyQueue& replies) : replies_(replies) {}

    Outcomes outcomes{};

    // The listener plays the video, and then calls Close.
    Signal<> onPlay;
    void Close(bool wasWatchedToEnd);

    void Initialize(std::span<const std::string> adUnitIds) override;
    bool hasConsent() const override { return hasConsent_; }
    void RevokeConsent() override;
    std::optional<bool> isGdprApplicable() const override { return std::nullopt; }

    void LoadRewardedVideoAdapters(std::span<const std::string> adUnitIds) override;
    void RequestRewardedVideo(const std::string& adUnitId) override;
    void ShowRewardedVideo(const std::string& adUnitId) override;

    // Once a frame.
    void FollowTheNetwork();

private:
    void Answer(const std::string& adUnitId);

    ReplyQueue& replies_;
    std::vector<std::string> servedUnits_;
    std::optional<std::string> waitingRequest_;  // its ad unit
    bool hasVideo_ = false;                      // loaded, and neither shown nor expired
    bool hasConsent_ = false;
};

}  // namespace lumbrel
