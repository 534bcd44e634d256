// For the few formats that count text in 16-bit units.
#pragma once

#include <string>
#include <string_view>

namespace lumbrel {

// Takes any bytes: what is not UTF-8 becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);

}  // namespace lumbrel
