// Analytics and crash reports that stay on this machine: analytics.log has a JSON object a line, and
// crash.log the program's latest log lines. Neither file is made before its service is started.
#pragma once

#include <map>

#include "engine/sdk/analytics_sdk.h"
#include "engine/sdk/local/reply_queue.h"

namespace lumbrel {

class LocalAnalytics final : public AnalyticsSdk {
public:
    // With any other, the session does not start.
    Outcome sessionOutcome = Outcome::Succeed;

    void StartSession(const std::string& apiKey, Options options) override;
    void LogEvent(std::string_view name, std::span<const Parameter> parameters, bool timed) override;
    void EndTimedEvent(std::string_view name) override;

private:
    bool isStarted_ = false;
    bool verboseLog_ = false;
    std::map<std::string, float, std::less<>> startTimes_;  // of the running timed events
};

class LocalCrashReports final : public CrashReportSdk {
public:
    explicit LocalCrashReports(ReplyQueue& replies) : replies_(replies) {}

    Outcome checkOutcome = Outcome::Succeed;

    void CheckDependencies(std::function<void(std::string_view status)> done) override;
    void EnableCollection() override { isCollecting_ = true; }
    void AddLine(std::string_view text) override;

private:
    ReplyQueue& replies_;
    bool isCollecting_ = false;
};

}  // namespace lumbrel
