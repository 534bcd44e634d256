// Prepares an Arabic text for display. The letters stay in reading order and in their plain forms, since
// labels join and order them themselves.
#pragma once

#include <string>
#include <string_view>

namespace lumbrel {

struct ArabicOptions {
    bool showTashkeel = false;     // keeps the vowel marks
    bool useHinduNumbers = false;  // writes 0-9 as the eastern Arabic digits
};

std::string ShapeArabic(std::string_view text, ArabicOptions options);

}  // namespace lumbrel
