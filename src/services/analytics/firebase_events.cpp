#include "services/analytics/firebase_events.h"

#include "core/local_save.h"
#include "engine/os/log.h"
#include "engine/sdk/analytics_sdk.h"
#include "engine/sdk/sdks.h"

namespace lumbrel {

void FirebaseEvents::Init() {
    Sdks::crashReports().CheckDependencies([](std::string_view status) {
        Log::Info("Firebase check dependencies: {}", status);
        if (status != CrashReportSdk::kAvailable) {
            Log::Error("Could not resolve all Firebase dependencies: {0}", status);
            return;
        }
        Sdks::crashReports().EnableCollection();
        // Made after the service, so at exit it lets go before the service is gone.
        static const Connection forwarder = Log::onLine().Connect(
            [](Log::Level, std::string_view text) { Sdks::crashReports().AddLine(text); });
        Sdks::crashReports().AddLine(fmt::format("Launch counter: {}", LocalSave::launchCounter()));
    });
}

}  // namespace lumbrel
