// What all labels share: the language that they are set for, and the installed fonts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumbrel {

class Typography {
public:
    // A label's font until it is given another. Scripts that it lacks come from other installed fonts.
    static constexpr std::string_view kDefaultFamily = "Roboto";

    // A tag such as "en" or "zh-HK". It picks between regional forms of a glyph, and the rules for capitals.
    static const std::string& language() { return language_; }
    static void setLanguage(std::string_view tag) { language_ = tag; }

    // Unicode upper case by the rules of the language: "ß" gives "SS", and the Turkish "i" keeps its dot.
    static std::string ToUpper(std::string_view text);

    static std::vector<std::string> InstalledFamilies();

private:
    static inline std::string language_ = "en";
};

}  // namespace lumbrel
