// The language that the interface is shown in, and its texts.
#pragma once

#include <string>
#include <string_view>

#include "core/text/language.h"
#include "engine/scene/signal.h"

namespace lumbrel {

class Locale {
public:
    static constexpr std::string_view kTextsAsset = "texts/texts.tsv";

    // Raised when the shown language changes.
    static inline Signal<> onLanguageChanged;

    // Takes the contents of the texts table.
    static void Init(std::string_view texts);
    // With the table that ships. Throws FileError when there is nothing in it to show.
    static void InitShipped();

    // What the player chose, which may be `System`.
    static Language choosenLanguage() { return choosenLanguage_; }
    // What is shown.
    static Language language() { return language_; }
    static bool isRightAlignLanguage() { return language_ == Language::Arabic; }

    static void SetLanguage(Language chosen);
    // Steps through the language cycle.
    static void SetNextLanguage();
    // Catches up with the device's language, if the player follows it.
    static void CheckNewSystemLanguage();

    // The text of a key (given without brackets) in the shown language, else in English, else empty.
    static std::string GetString(std::string_view id);

    // The device's country code, as it was when first asked for.
    static const std::string& regionCode();
    // Such as "pt_BR".
    static std::string GetSystemLangAndRegionCode();

private:
    static inline Language choosenLanguage_ = Language::System;
    static inline Language language_ = Language::English;
};

struct LocaleStringFormat {
    // Replaces every "[Key]" by its text: "[Level] 12" gives "Level 12".
    static std::string Format(std::string_view text);
};

}  // namespace lumbrel
