// A session-analytics service, and a crash-report service. Neither records anything before it is started.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace lumbrel {

class AnalyticsSdk {
public:
    struct Options {
        bool crashReporting = false;
        bool verboseLog = false;
    };

    struct Parameter {
        std::string_view key;
        std::string value;
    };

    virtual ~AnalyticsSdk() = default;

    virtual void StartSession(const std::string& apiKey, Options options) = 0;
    // A timed event runs until it is ended by its name.
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters, bool timed) = 0;
    virtual void EndTimedEvent(std::string_view name) = 0;
};

class CrashReportSdk {
public:
    static constexpr std::string_view kAvailable = "Available";

    virtual ~CrashReportSdk() = default;

    // Answers on the main thread, in a later frame, with kAvailable or what is wrong.
    virtual void CheckDependencies(std::function<void(std::string_view status)> done) = 0;
    virtual void EnableCollection() = 0;
    // Adds to the lines that go with a crash. It never throws and never writes to the program's log.
    virtual void AddLine(std::string_view text) = 0;
};

}  // namespace lumbrel
