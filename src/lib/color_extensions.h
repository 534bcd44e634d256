// Colours with another alpha, and colours to and from their hexadecimal form.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/color.h"

namespace lumbrel {
class Graphic;
}

namespace lumbrel::inline QuilDev {

namespace ColorExtensions {
constexpr Color SetAlpha(Color color, float a) {
    return color.WithAlpha(a);
}

// "RRGGBB", in upper case.
std::string ToStringHexRGB(Color color);
}  // namespace ColorExtensions

namespace ColorUtils {
// From 0xRRGGBB, opaque. The top byte is ignored.
Color32 IntToRGBColor(std::uint32_t value);
}  // namespace ColorUtils

namespace GraphicExtensions {
void SetAlpha(Graphic& graphic, float alpha);
}  // namespace GraphicExtensions

}  // namespace lumbrel::inline QuilDev
