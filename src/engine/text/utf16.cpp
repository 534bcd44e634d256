/*
 * Decodes UTF-8 from the front, one character at a time, into UTF-16 units.
 */
#include "engine/text/utf16.h"

#include <glib.h>

namespace lumbrel {

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    while (!utf8.empty()) {
        gunichar code = utf8[0] == 0 ? 0 : g_utf8_get_char_validated(utf8.data(), std::ssize(utf8));
        const bool isValid = g_unichar_validate(code);
        // A bad byte is dropped alone, so decoding resumes at the very next one.
        utf8.remove_prefix(isValid ? g_unichar_to_utf8(code, nullptr) : 1);
        if (!isValid) code = 0xFFFD;

        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 gives 0xD83D, then 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return units;
}

}  // namespace lumbrel
