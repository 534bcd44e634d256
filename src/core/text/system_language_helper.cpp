/*
 * Matches the device's language code against the start of each known code, and lets the country
 * decide when several match.
 */
#include "core/text/system_language_helper.h"

#include <algorithm>
#include <vector>

#include "engine/os/device.h"
#include "engine/os/log.h"

namespace lumbrel {

Language SystemLanguageHelper::GetLanguage() {
    Log::Info("Platform lang code: {}", Device::languageCode);
    if (Device::languageCode.empty()) return Language::English;

    // Phones report Indonesian by its former code, which the table has, and desktops by its present one.
    const std::string code = Device::languageCode == "id" ? "in" : Device::languageCode;

    std::vector<std::string_view> candidates;
    // "pt" finds only pt-BR, while "zh" finds three codes and needs the country.
    std::ranges::copy_if(LanguageCodes::Codes, std::back_inserter(candidates),
                         [&](std::string_view known) { return known.starts_with(code); });
    if (candidates.empty()) return Language::English;
    if (candidates.size() == 1) return *LanguageCodes::TryGetLanguage(candidates.front());

    const std::string country = GetRegionCode();
    Log::Info("Platform country code: {}", country);
    for (const std::string_view candidate : candidates) {
        // Every string ends with an empty one, so without the first test an unknown country would
        // pick the first candidate. With "zh" and "HK" the result is zh-HK.
        if (!country.empty() && candidate.ends_with(country))
            return *LanguageCodes::TryGetLanguage(candidate);
    }
    return code == "zh" ? Language::Chinese_Simple : Language::English;
}

std::string SystemLanguageHelper::GetLanguageAndRegionCode() {
    return Device::languageCode + "_" + GetRegionCode();
}

std::string SystemLanguageHelper::GetRegionCode() {
    return Device::countryCode;
}

}  // namespace lumbrel
