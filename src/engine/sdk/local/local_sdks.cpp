#include "engine/sdk/local/local_sdks.h"

#include "engine/sdk/sdks.h"

namespace lumbrel {

LocalSdks& LocalSdks::shared() {
    static LocalSdks sdks;
    return sdks;
}

void LocalSdksRunner::Update() {
    LocalSdks::shared().replies.Deliver();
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
