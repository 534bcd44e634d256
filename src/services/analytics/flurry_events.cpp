/*
 * Opens the session with the analytics SDK under one of five API keys and passes events to it.
 * Init sets inited_, which Send and EndTimedEvent check, so an earlier event gets no further than
 * the debug log.
 */
#include "services/analytics/flurry_events.h"

#include "core/global_config.h"
#include "core/local_save.h"
#include "engine/os/log.h"
#include "engine/sdk/sdks.h"

namespace lumbrel {

const std::string& FlurryEvents::GetFlurryId() {
    constexpr std::string_view FlurryIdField = "FlurryId";
    int version = Preferences::GetInt(FlurryIdField);
    // Zero means that no key number has been chosen yet. The choice is stored at once, so
    // firstLaunch decides only the first time: 5 on a first launch, otherwise 1.
    if (version == 0) {
        version = LocalSave::firstLaunch ? 5 : 1;
        Preferences::SetInt(FlurryIdField, version);
    }
    Log::Info("Flurry version: {}", version);

    const std::string* const olderKeys[] = {&GlobalConfig::FlurryApiKey1, &GlobalConfig::FlurryApiKey2,
                                            &GlobalConfig::FlurryApiKey3, &GlobalConfig::FlurryApiKey4};
    // Numbers 1 to 4 pick from the array, so 3 takes olderKeys[2]; 5 or anything out of range
    // takes FlurryApiKey5.
    return version >= 1 && version <= std::ssize(olderKeys) ? *olderKeys[version - 1]
                                                            : GlobalConfig::FlurryApiKey5;
}

void FlurryEvents::Init() {
    Sdks::analytics().StartSession(GetFlurryId(),
                                   {.crashReporting = true, .verboseLog = GlobalConfig::DebugLogs});
    inited_ = true;
}

void FlurryEvents::Send(std::string_view name, Parameters parameters, bool timed) {
    if (GlobalConfig::DebugLogs) {
        std::string lines;
        for (const auto& [key, value] : parameters) lines += fmt::format("\n{}: {}", key, value);
        Log::Info("Flurry Event: {}:{}", name, lines);
    }
    if (inited_) Sdks::analytics().LogEvent(name, parameters, timed);
}

void FlurryEvents::EndTimedEvent(std::string_view name) {
    if (GlobalConfig::DebugLogs) Log::Info("Flurry End Timed Event: {}", name);
    if (inited_) Sdks::analytics().EndTimedEvent(name);
}

}  // namespace lumbrel
