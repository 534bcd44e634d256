// Sends events to the session-analytics service. Before Init, nothing leaves.
#pragma once

#include <initializer_list>

#include "engine/sdk/analytics_sdk.h"

namespace lumbrel {

class FlurryEvents {
public:
    using Parameters = std::initializer_list<AnalyticsSdk::Parameter>;

    static void Init();
    static void Send(std::string_view name, Parameters parameters, bool timed = false);
    static void EndTimedEvent(std::string_view name);

    // The API key. An installation stays with the one that it began with.
    static const std::string& GetFlurryId();

private:
    static inline bool inited_ = false;
};

}  // namespace lumbrel
