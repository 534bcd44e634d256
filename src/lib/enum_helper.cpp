/*
 * Splits the text of an enumeration's declaration into parallel lists of names and numbers, which
 * the lookups then search from the front. The names are views into that text, so it must outlive
 * the object.
 */
#include "lib/enum_helper.h"

#include <algorithm>

#include "engine/text/strings.h"

namespace lumbrel::inline QuilDev {

EnumMembers::EnumMembers(std::string_view declaration) {
    int next = 0;
    for (const std::string_view member : Split(declaration, ",")) {
        if (Trimmed(member).empty()) continue;  // after a trailing comma
        const std::size_t equals = member.find('=');
        // With "Apple = 1, Pear" this sets 1, and Pear counts on to 2. A value that is not a
        // decimal number makes value() throw.
        if (equals != member.npos) next = TryParse<int>(Trimmed(member.substr(equals + 1))).value();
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

// Where two members share a value, the one declared first gives the name.
std::string_view EnumMembers::NameOf(int value) const {
    const auto found = std::ranges::find(values_, value);
    return found == values_.end() ? std::string_view() : names_[found - values_.begin()];
}

std::optional<int> EnumMembers::Parse(std::string_view text) const {
    const auto found = std::ranges::find(names_, text);
    if (found != names_.end()) return values_[found - names_.begin()];
    // Numbers count only if they belong to a member: in the same example "2" is accepted and "3"
    // is not.
    const std::optional<int> number = TryParse<int>(text);
    return number && !NameOf(*number).empty() ? number : std::nullopt;
}

}  // namespace lumbrel::inline QuilDev
