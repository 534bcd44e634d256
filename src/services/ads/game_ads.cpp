/*
 * Drives the ad network through static state. Init binds the network, whose readiness triggers the
 * first load, and starts an endless animation whose ticks count down to the next load request.
 */
#include "services/ads/game_ads.h"

#include "core/global_config.h"
#include "engine/os/device.h"
#include "engine/os/frame_clock.h"
#include "engine/os/log.h"
#include "flow/diagnostics/freeze_hunter.h"
#include "lib/anim/anims.h"
#include "lib/anim/global_player.h"
#include "services/ads/mopub_ad_network.h"
#include "ui/popups/popup_type.h"
#include "ui/ui_controller.h"

namespace lumbrel {

void GameAds::Init() {
    if (inited()) return;
    Log::Info("GameAds: Init");
    // Set before the network's Init, which may call LoadAds at once if it is ready already. The
    // network component must exist by now.
    adNetwork_ = MoPubAdNetwork::instance;
    adNetwork_->Init(LoadAds);
    GlobalPlayer::Play(Anims::MakeInfinity([](float) { Update(); }));
}

bool GameAds::isRewardedAdLoaded() {
    return inited() && adNetwork_->isRewardedAdLoaded();
}

bool GameAds::personalizedAds() {
    return inited() && adNetwork_->personalizedAds();
}

void GameAds::setPersonalizedAds(bool allowed) {
    if (inited()) adNetwork_->setPersonalizedAds(allowed);
}

void GameAds::Update() {
    if ((checkAdsTimer_ -= FrameClock::deltaTime()) <= 0) LoadAds();
}

void GameAds::LoadAds() {
    // Every request restarts the countdown, so one made after a video also puts off the periodic
    // one.
    checkAdsTimer_ = GlobalConfig::CheckAdsPeriodSec;
    adNetwork_->LoadAds();
}

void GameAds::ShowRewardedAdsWithErrorPopups(std::function<void(bool)> onComplete) {
    if (!inited()) return onComplete(false);
    // In this debug mode the reward is granted with no video and no network check.
    if (GlobalConfig::DebugNoAds) return onComplete(true);
    if (!Device::isNetworkReachable) {
        UIController::instance->ShowPopup(PopupType::NoInternet);
        return onComplete(false);
    }
    if (!isRewardedAdLoaded()) {
        UIController::instance->ShowPopup(PopupType::VideoNotReady);
        LoadAds();
        return onComplete(false);
    }

    FreezeHunter::Pause();
    adNetwork_->ShowRewardedAd([onComplete = std::move(onComplete)](bool rewarded) {
        // The network also calls back when it refuses to show, so each Pause gets its Resume.
        FreezeHunter::Resume();
        LoadAds();
        onComplete(rewarded);
    });
}

}  // namespace lumbrel
