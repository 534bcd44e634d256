// The outside services of the platform that the program is built for. Each back end defines these; on a
// desktop they are the stand-ins of local/.
#pragma once

namespace lumbrel {

class AdsSdk;
class AnalyticsSdk;
class CrashReportSdk;
class GameServicesSdk;
class NotificationsSdk;

namespace Sdks {

GameServicesSdk& gameServices();
AdsSdk& ads();
AnalyticsSdk& analytics();
CrashReportSdk& crashReports();
NotificationsSdk& notifications();

}  // namespace Sdks
}  // namespace lumbrel
