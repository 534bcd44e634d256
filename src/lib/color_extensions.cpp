/*
 * Formats colours as hexadecimal digits and unpacks numbers into byte colours, both through
 * ToBytes, and forwards an alpha to a graphic.
 */
#include "lib/color_extensions.h"

#include <fmt/core.h>

#include "engine/ui/graphic.h"

namespace lumbrel::inline QuilDev {

std::string ColorExtensions::ToStringHexRGB(Color color) {
    const Color32 bytes = ToBytes(color);
    // Leading zeros are kept: bytes 255, 8 and 0 give "FF0800".
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

Color32 ColorUtils::IntToRGBColor(std::uint32_t value) {
    return ToBytes(Color::Hex(value));
}

void GraphicExtensions::SetAlpha(Graphic& graphic, float alpha) {
    graphic.setAlpha(alpha);
}

}  // namespace lumbrel::inline QuilDev
