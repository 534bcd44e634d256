// An advert mediator that serves rewarded videos. Its signals come on the main thread, in a later frame.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

namespace lumbrel {

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    Signal<> onInitialized;
    Signal<> onVideoLoaded;
    Signal<std::string_view> onVideoLoadFailed;  // with the reason
    Signal<> onVideoExpired;
    Signal<> onVideoRewarded;  // before it closes
    Signal<> onVideoClosed;

    virtual void Initialize(std::span<const std::string> adUnitIds) = 0;

    // To personalised adverts.
    virtual bool hasConsent() const = 0;
    virtual void RevokeConsent() = 0;
    // Empty while it is not known.
    virtual std::optional<bool> isGdprApplicable() const = 0;

    virtual void LoadRewardedVideoAdapters(std::span<const std::string> adUnitIds) = 0;
    // The request carries no keywords, customer or location.
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;
};

}  // namespace lumbrel
