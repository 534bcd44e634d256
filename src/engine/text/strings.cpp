/*
 * Cuts and reads text through views, so the pieces are valid only as long as the caller's
 * characters.
 */
#include "engine/text/strings.h"

#include <algorithm>

namespace lumbrel {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // In a text of blanks alone nothing is found, and the minimum removes it all.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        // The separator must not be empty, as it would be found at 0 without end.
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::optional<Color> TryParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    const std::string_view digits = text.substr(1);
    const auto value = TryParse<std::uint32_t>(digits, 16);
    if (value && digits.size() == 6) return Color::Hex(*value);
    // "#FF800080" gives the colour FF8000 and an alpha of 128 / 255.
    if (value && digits.size() == 8) return Color::Hex(*value >> 8, (*value & 0xFF) / 255.0f);
    return std::nullopt;
}

}  // namespace lumbrel
