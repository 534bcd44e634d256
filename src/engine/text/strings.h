// Taking plain text apart.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace lumbrel {

// Without the spaces, tabs and line breaks at its ends.
std::string_view Trimmed(std::string_view text);

// Empty pieces count, so there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

// Empty unless the whole text is a number that the type can hold. An integer type may be given a base.
template <class Number, class... Base>
std::optional<Number> TryParse(std::string_view text, Base... base) {
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, base...);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

// From "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> TryParseColor(std::string_view text);

}  // namespace lumbrel
