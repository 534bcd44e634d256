/*
 * Allows data collection only when the checker answers NotEEA. The checker prefers the answer kept
 * in the preferences and otherwise asks the server, waiting for the reply. An undecided result is
 * not stored, so the next call asks again.
 */
#include "services/analytics/analytics_consent.h"

#include "engine/os/log.h"
#include "engine/os/storage/json.h"
#include "engine/os/storage/preferences.h"
#include "lib/web_client_with_timeout.h"
#include "services/analytics/game_analytics.h"
#include "services/services_config.h"

namespace lumbrel {
namespace {

constexpr std::string_view kStateKey = "EEA";
constexpr int kTimeoutMs = 3000;
constexpr std::size_t kLoggedReplyBytes = 300;  // of up to a mebibyte

struct ServerResult {
    bool is_request_in_eea_or_unknown;
};

void FromJson(const Json& json, ServerResult& result) {
    // A reply without the field counts as true, which leaves collection not allowed.
    result = {json.Get("is_request_in_eea_or_unknown", true)};
}

}  // namespace

EUChecker::EEAState EUChecker::EuCitizenOrUnknown() {
    const auto stored = static_cast<EEAState>(Preferences::GetInt(kStateKey));
    // Only the two definite states end the search here; any other stored number leads on to the
    // server.
    if (stored == EEAState::EEAorUnknown || stored == EEAState::NotEEA) return stored;
    if (ServicesConfig::consentUrl.empty()) return EEAState::Undefined;

    try {
        const std::string reply = WebClientWithTimeout{kTimeoutMs}.DownloadString(ServicesConfig::consentUrl);
        Log::Info("EUChecker server result: {}", reply.substr(0, kLoggedReplyBytes));
        const bool inEeaOrUnknown = Json::Parse(reply).As<ServerResult>().is_request_in_eea_or_unknown;
        const EEAState state = inEeaOrUnknown ? EEAState::EEAorUnknown : EEAState::NotEEA;
        // Reached only after the reply has been parsed, so a timeout or a damaged reply stores
        // nothing.
        Preferences::SetInt(kStateKey, static_cast<int>(state));
        Log::Info("EUChecker state: {}", Name(state));
        return state;
    } catch (const std::exception& failure) {
        Log::Error("EUChecker: {}", failure.what());
        return EEAState::Undefined;
    }
}

void AnalyticsConsent::Start() {
    // Undefined is treated like EEAorUnknown here: neither turns collection on.
    if (EUChecker::EuCitizenOrUnknown() == EUChecker::EEAState::NotEEA) OnPersonalizedDataAllowed();
}

void AnalyticsConsent::OnPersonalizedDataAllowed() {
    GameAnalytics::SetDataCollectionAllowed(true);
}

}  // namespace lumbrel
