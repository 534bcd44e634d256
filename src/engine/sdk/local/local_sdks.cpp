#include "engine/sdk/local/local_sdks.h"

#include "engine/sdk/sdks.h"

namespace lumbrel {

LocalSdks& LocalSdks::shared() {
    static LocalSdks sdks;
    return sdks;
}

void LocalSdksRunner::Update() {
    // A write waits for the disk, so the reports of a level's end go out together.
    constexpr float kFlushPeriod = 2;

    LocalSdks::shared().replies.Deliver();
    LocalSdks::shared().ads.FollowTheNetwork();
    if ((sinceFlush_ += FrameClock::deltaTime()) < kFlushPeriod) return;
    sinceFlush_ = 0;
    Flush();
}

GameServicesSdk& Sdks::gameServices() {
    return LocalSdks::shared().gameServices;
}

AdsSdk& Sdks::ads() {
    return LocalSdks::shared().ads;
}

AnalyticsSdk& Sdks::analytics() {
    return LocalSdks::shared().analytics;
}

CrashReportSdk& Sdks::crashReports() {
    return LocalSdks::shared().crashReports;
}

NotificationsSdk& Sdks::notifications() {
    return LocalSdks::shared().notifications;
}

}  // namespace lumbrel
