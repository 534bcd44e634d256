// One installed font, at no size in particular: it turns its glyphs into pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

struct _PangoFont;
struct _cairo;

namespace lumbrel {

// All in pixels.
struct GlyphLook {
    float size = 0;     // of the em
    float outline = 0;  // how far the shape is grown
    float shiftX = 0;   // the part of a pixel by which it stands to the right

    bool operator==(const GlyphLook&) const = default;
};

struct GlyphPicture {
    Vec2i offset{0};  // of the lower left corner from the glyph's origin
    Vec2i size{0};
    std::vector<std::uint8_t> coverage;  // rows from the bottom up
};

class FontFace {
public:
    // The face behind a font that the shaper chose. Faces last as long as the program.
    static const FontFace& Of(_PangoFont& font);

    explicit FontFace(_PangoFont& font);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    // With a clear border, so that filtering picks up nothing from beside it.
    GlyphPicture Draw(std::uint32_t glyph, const GlyphLook& look) const;

private:
    // Traces glyphs at one large size; they are scaled from there, so the font is opened for no other size.
    _cairo* tracer_;
};

}  // namespace lumbrel
