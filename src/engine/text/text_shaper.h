// Turns characters into placed glyphs: picks fonts, joins and orders the letters, and breaks the lines.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/text/font_weight.h"

namespace lumbrel {

class FontFace;
class RichText;

enum class LineBreaks { AtLineFeeds, BetweenWords, WithinWordsToo };

struct ShapeOptions {
    std::string_view family;
    float size = 0;
    FontWeight weight = FontWeight::Regular;
    float alignment = 0;  // of the shorter lines within the widest: 0 left, 1 right
    bool forceLeftToRight = false;
    LineBreaks lineBreaks = LineBreaks::AtLineFeeds;
    float wrapWidth = 0;
};

// A block of lines, with its top left corner at the origin and y up. Lengths are in the unit of the size.
struct ShapedText {
    struct Glyph {
        const FontFace* face;
        std::uint32_t id;
        Vec2 origin;
        float size;
        int span;  // of the rich text
    };

    // Only those that leave ink.
    std::vector<Glyph> glyphs;
    // The room that the lines take, which is the same whatever fonts their scripts come from.
    Vec2 size{0};
    Rect ink;
    int missingGlyphs = 0;
};

// For the language of `Typography`. Needs no graphics context. The block keeps its memory, so that a counter
// can change without allocating.
void ShapeText(const RichText& text, const ShapeOptions& options, ShapedText& block);

}  // namespace lumbrel
