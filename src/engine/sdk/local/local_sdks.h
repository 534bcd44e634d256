// The stand-ins for the outside services. They do the real job, on this machine alone, with their files in
// the data folder. A test sets their outcomes to have them fail, cancel or never answer.
#pragma once

#include "engine/scene/component.h"
#include "engine/sdk/local/local_ads.h"
#include "engine/sdk/local/local_analytics.h"
#include "engine/sdk/local/local_game_services.h"
#include "engine/sdk/local/local_notification_centre.h"

namespace lumbrel {

struct LocalSdks {
    static LocalSdks& shared();

    ReplyQueue replies;
    LocalGameServices gameServices{replies};
    LocalAds ads{replies};
    LocalAnalytics analytics;
    LocalCrashReports crashReports{replies};
    LocalNotificationCentre notifications;
};

// Gives the stand-ins their share of every frame. They answer only while one is in the scene.
class LocalSdksRunner final : public Component {
    void Update() override;
    void OnApplicationPause(bool) override { Flush(); }
    void OnDestroy() override { Flush(); }

    static void Flush() { LocalSdks::shared().gameServices.Flush(); }

    float sinceFlush_ = 0;  // seconds
};

}  // namespace lumbrel
