#include "core/text/arabic_shaper.h"

namespace lumbrel {
namespace {

// The marks (U+064B to U+0652) and the digits (from U+0660) share their first byte in UTF-8.
constexpr char kLeadByte = '\xD9';
constexpr unsigned char kFirstMark = 0x8B;
constexpr unsigned char kLastMark = 0x92;
constexpr unsigned char kZero = 0xA0;

bool StartsWithMark(std::string_view text) {
    if (text.size() < 2 || text[0] != kLeadByte) return false;
    const auto second = static_cast<unsigned char>(text[1]);
    return second >= kFirstMark && second <= kLastMark;
}

}  // namespace

std::string ShapeArabic(std::string_view text, ArabicOptions options) {
    std::string shaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!options.showTashkeel && StartsWithMark(text.substr(i))) {
            ++i;
        } else if (options.useHinduNumbers && text[i] >= '0' && text[i] <= '9') {
            shaped += {kLeadByte, static_cast<char>(kZero + (text[i] - '0'))};
        } else {
            shaped += text[i];
        }
    }
    return shaped;
}

}  // namespace lumbrel
