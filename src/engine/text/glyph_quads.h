// A shaped text as quads of the glyph atlas. They are kept until the text, its size on the screen or the
// atlas changes.
#pragma once

#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace lumbrel {

struct ShapedText;

class GlyphQuads {
public:
    static constexpr int kOutlineSpan = -1;

    struct Quad {
        Rect place;  // in the text's units
        Rect uv;
        int span;
    };

    void Invalidate() { generation_ = -1; }

    // Call it for every drawing. Outlines come first.
    std::span<const Quad> Update(const ShapedText& text, float outlineWidth, float pixelsPerUnit);

    // A texel is a pixel of the screen, so the text is sharpest with its origin on a pixel's corner.
    bool isPixelExact() const { return resolution_ == lastPixelsPerUnit_; }

private:
    float ChooseResolution(float pixelsPerUnit) const;
    // These return false when the atlas is full.
    bool Build(const ShapedText& text, float outlineWidth);
    bool AddLayer(const ShapedText& text, float outlineWidth);

    std::vector<Quad> quads_;
    float resolution_ = 0;  // texels a unit
    int generation_ = -1;
    float lastPixelsPerUnit_ = 0;
    int lastFrame_ = 0;
};

}  // namespace lumbrel
