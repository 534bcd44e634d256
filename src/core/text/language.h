// The interface languages and their codes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "lib/enum_helper.h"

namespace lumbrel {

// The values are saved with the settings. `System` follows the device's language. Chinese_Taiwan and
// Belorussian have no texts; they are here so that a device set to them can be recognised.
LUMBREL_ENUM(Language, int, System = -1, English = 0, German, Russian, Ukrainian, French, Spanish, Italian,
             Portuguese_Brazilian, Japanese, Korean, Chinese_Simple, Chinese_Taiwan, Chinese_HongKong,
             Turkish, Indonesian, Hindi, Belorussian, Polish, Arabic, TotalLanguages);

inline constexpr std::size_t kLanguageCount = static_cast<std::size_t>(Language::TotalLanguages);

// False for `System`, `TotalLanguages` and any stray value.
constexpr bool IsRealLanguage(Language language) {
    return static_cast<std::size_t>(language) < kLanguageCount;
}

struct LanguageCodes {
    // Indexed by Language.
    static constexpr std::array<std::string_view, kLanguageCount> Codes = {
        "en",    "de",    "ru",    "uk", "fr", "es", "it", "pt-BR", "ja", "ko",
        "zh-CN", "zh-TW", "zh-HK", "tr", "in", "hi", "be", "pl",    "ar"};

    // The language with exactly this code.
    static constexpr std::optional<Language> TryGetLanguage(std::string_view code) {
        for (std::size_t i = 0; i < Codes.size(); ++i) {
            if (Codes[i] == code) return static_cast<Language>(i);
        }
        return std::nullopt;
    }
};

}  // namespace lumbrel
