/*
 * Reads the service settings from JSON and writes them straight into the static fields of
 * GlobalConfig and ServicesConfig. Load takes the shipped file first and then the optional one, so
 * the later file wins member by member.
 */
#include "services/services_config.h"

#include "core/global_config.h"
#include "engine/os/storage/json.h"
#include "engine/text/utf16.h"

namespace lumbrel {
namespace {

// The pairs hold references, so assigning to `text` in Take changes the setting itself.
const std::pair<std::string_view, std::string&> kTexts[] = {
    {"remoteConfigUrl", GlobalConfig::RemoteConfigUrl},     {"consentUrl", ServicesConfig::consentUrl},
    {"privacyPolicyLink", GlobalConfig::PrivacyPolicyLink}, {"rateUsUrl", GlobalConfig::RateUsUrl},
    {"rewardedAdId", GlobalConfig::MoPubRewardedAdId},
};

std::string* const kAnalyticsKeys[] = {&GlobalConfig::FlurryApiKey1, &GlobalConfig::FlurryApiKey2,
                                       &GlobalConfig::FlurryApiKey3, &GlobalConfig::FlurryApiKey4,
                                       &GlobalConfig::FlurryApiKey5};

void Take(const Json& config) {
    // The present text is passed as the fallback, which lets a second file name only what it
    // changes.
    for (const auto& [name, text] : kTexts) text = config.Get(name, text);

    if (const Json* const keys = config.Find("analyticsKeys")) {
        // Keys are matched by position, the first item going to FlurryApiKey1.
        const std::span<const Json> items = keys->items(std::size(kAnalyticsKeys));
        for (std::size_t i = 0; i < items.size(); ++i) *kAnalyticsKeys[i] = items[i].text();
    }
    if (const Json* const code = config.Find("checksumCode")) {
        const std::u16string units = ToUtf16(code->text());
        // The length is counted in UTF-16 units, so a character outside the Basic Multilingual
        // Plane counts as two.
        if (units.size() != ServicesConfig::kChecksumCodeLength) code->Fail("expected 7 characters");
        ServicesConfig::checksumCode = units;
    }
    if (const Json* const seed = config.Find("checksumSeed")) {
        if (seed->As<int>() <= 0) seed->Fail("expected a number above 0");
        ServicesConfig::checksumSeed = seed->As<int>();
    }
}

}  // namespace

void ServicesConfig::Load() {
    Take(Json::Load(Files::Asset("config/services.json")));
    if (!file.empty()) Take(Json::Load(file));
}

}  // namespace lumbrel
