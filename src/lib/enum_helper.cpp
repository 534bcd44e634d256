#include "lib/enum_helper.h"

#include <algorithm>
#include <charconv>

namespace lumbrel::inline QuilDev {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace

EnumMembers::EnumMembers(std::string_view declaration) {
    int next = 0;
    while (!Trimmed(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
        const std::size_t equals = member.find('=');
        if (equals != member.npos) next = ParseInt(Trimmed(member.substr(equals + 1))).value();
        names_.push_back(Trimmed(member.substr(0, equals)));
        values_.push_back(next++);
    }
}

int EnumMembers::minValue() const {
    return std::ranges::min(values_);
}

int EnumMembers::maxValue() const {
    return std::ranges::max(values_);
}

std::string_view EnumMembers::NameOf(int value) const {
    const auto found = std::ranges::find(values_, value);
    return found == values_.end() ? std::string_view() : names_[found - values_.begin()];
}

std::optional<int> EnumMembers::Parse(std::string_view text) const {
    const auto found = std::ranges::find(names_, text);
    if (found != names_.end()) return values_[found - names_.begin()];
    const std::optional<int> number = ParseInt(text);
    return number && !NameOf(*number).empty() ? number : std::nullopt;
}

}  // namespace lumbrel::inline QuilDev
