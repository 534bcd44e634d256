/*
 * Writes each event as a JSON line and each crash-report line with the time in front, both through
 * bounded logs. LogEvent notes when a timed event began, and EndTimedEvent takes that note away to
 * work out the length, so the two are matched by name alone.
 */
#include "engine/sdk/local/local_analytics.h"

#include <cmath>

#include "engine/os/calendar.h"
#include "engine/os/log.h"
#include "engine/os/storage/json.h"
#include "engine/sdk/local/bounded_log.h"

namespace lumbrel {
namespace {

constexpr BoundedLog kAnalyticsLog{"analytics.log"};
constexpr BoundedLog kCrashLog{"crash.log"};

void Record(Json entry, bool verboseLog) {
    entry.Set("time", Calendar::Now().ToIso());
    const std::string line = entry.ToString();
    if (verboseLog) Log::Info("Local analytics: {}", line);
    kAnalyticsLog.Append(line);
}

}  // namespace

// The key is of no use here, and is written nowhere.
void LocalAnalytics::StartSession(const std::string&, Options options) {
    isStarted_ = sessionOutcome == Outcome::Succeed;
    verboseLog_ = options.verboseLog;
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const Parameter> parameters, bool timed) {
    if (!isStarted_) return;
    // A second start under the same name replaces the first, and the length is then counted from
    // the later one.
    if (timed) startTimes_[std::string(name)] = FrameClock::time();
    Json values = Json::Object();
    for (const auto& [key, value] : parameters) values.Set(key, value);
    Record(Json::Object{{"event", name}, {"parameters", std::move(values)}, {"timed", timed}}, verboseLog_);
}

void LocalAnalytics::EndTimedEvent(std::string_view name) {
    const auto running = startTimes_.find(name);
    // A name that is not running is passed over. That covers a session that never started, since
    // LogEvent then notes no times.
    if (running == startTimes_.end()) return;
    // Rounded to hundredths of a second: 12.3456 becomes 1234.56, then 1235, then 12.35.
    const double seconds = std::round((FrameClock::time() - running->second) * 100.0) / 100;
    startTimes_.erase(running);
    Record(Json::Object{{"end", name}, {"seconds", seconds}}, verboseLog_);
}

void LocalCrashReports::CheckDependencies(std::function<void(std::string_view)> done) {
    replies_.Answer(checkOutcome, std::move(done),
                    checkOutcome == Outcome::Succeed ? kAvailable : "Unavailable");
}

void LocalCrashReports::AddLine(std::string_view text) {
    if (isCollecting_) kCrashLog.Append(fmt::format("{} {}", Calendar::Now().ToIso(), text));
}

}  // namespace lumbrel
