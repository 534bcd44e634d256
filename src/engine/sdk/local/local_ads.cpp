/*
 * Plays an advert service from a few flags: a request is answered from the list of served units
 * and the chosen outcomes, and the signals of AdsSdk go out through the reply queue.
 * LoadRewardedVideoAdapters has to come before a request, since a unit missing from its list gets
 * a load failure. FollowTheNetwork expires the loaded video or takes up the request that waited.
 */
#include "engine/sdk/local/local_ads.h"

#include <algorithm>
#include <utility>

#include "engine/os/device.h"
#include "engine/os/storage/data_file.h"

namespace lumbrel {
namespace {

constexpr std::string_view kFileName = "ads.json";
constexpr std::string_view kHasConsent = "hasConsent";

}  // namespace

void LocalAds::Initialize(std::span<const std::string>) {
    // A mediator that cannot start says nothing.
    if (outcomes.initialize != Outcome::Succeed) return;
    replies_.Post(Outcome::Succeed, [this] {
        DataFile::Read(kFileName, [this](const Json& file) { hasConsent_ = file.Get(kHasConsent, false); });
        onInitialized();
    });
}

void LocalAds::RevokeConsent() {
    hasConsent_ = false;
    DataFile::Write(kFileName, Json::Object{{std::string(kHasConsent), false}});
}

void LocalAds::LoadRewardedVideoAdapters(std::span<const std::string> adUnitIds) {
    servedUnits_.assign(adUnitIds.begin(), adUnitIds.end());
}

void LocalAds::RequestRewardedVideo(const std::string& adUnitId) {
    if (Device::isNetworkReachable) {
        Answer(adUnitId);
    } else {
        waitingRequest_ = adUnitId;
    }
}

void LocalAds::Answer(const std::string& adUnitId) {
    const bool isServed = std::ranges::find(servedUnits_, adUnitId) != servedUnits_.end();
    if (isServed && outcomes.load == Outcome::Succeed) {
        replies_.Post(outcomes.load, [this, adUnitId] {
            // The network went while the video came.
            if (!Device::isNetworkReachable) return RequestRewardedVideo(adUnitId);
            hasVideo_ = true;
            onVideoLoaded();
        });
    } else {
        replies_.Post(outcomes.load, [this] { onVideoLoadFailed("No video for this unit"); });
    }
}

void LocalAds::FollowTheNetwork() {
    if (!Device::isNetworkReachable) {
        // The exchange clears the flag, so one loss of the network posts one expiry and not one a
        // frame.
        if (std::exchange(hasVideo_, false)) replies_.Post(Outcome::Succeed, [this] { onVideoExpired(); });
    } else if (waitingRequest_) {
        // Emptied before the answer, so that the next frame does not answer it again. If the
        // network goes before the video is delivered, RequestRewardedVideo fills it once more.
        Answer(*std::exchange(waitingRequest_, std::nullopt));
    }
}

void LocalAds::ShowRewardedVideo(const std::string&) {
    // Cleared before play starts, so that losing the network during the video does not expire it.
    hasVideo_ = false;
    if (outcomes.show == Outcome::Succeed) {
        onPlay();
    } else {
        replies_.Post(outcomes.show, [this] { onVideoClosed(); });
    }
}

void LocalAds::Close(bool wasWatchedToEnd) {
    replies_.Post(Outcome::Succeed, [=, this] {
        if (wasWatchedToEnd) onVideoRewarded();
        onVideoClosed();
    });
}

}  // namespace lumbrel
