#include "engine/text/glyph_quads.h"

#include "engine/os/frame_clock.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_shaper.h"

namespace lumbrel {
namespace {

// While a label's scale moves, its glyphs are kept as long as they are stretched by no more than this.
constexpr float kMinStretch = 0.55f;
constexpr float kMaxStretch = 1.15f;

// In pixels. Larger glyphs are magnified.
constexpr float kLargestEm = 320;
constexpr float kSmallestEm = 1;
constexpr float kSizeStep = 1 / 8.0f;

// Smaller glyphs are placed to a part of a pixel, or their spacing would look uneven.
constexpr float kFinePlacementBelow = 64;
constexpr float kFinePlacementStep = 1 / 4.0f;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

}  // namespace

std::span<const GlyphQuads::Quad> GlyphQuads::Update(const ShapedText& text, float outlineWidth,
                                                     float pixelsPerUnit) {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    const float resolution = ChooseResolution(pixelsPerUnit);
    lastPixelsPerUnit_ = pixelsPerUnit;
    lastFrame_ = FrameClock::frameCount();

    if (resolution != resolution_ || generation_ != atlas.generation()) {
        resolution_ = resolution;
        while (!Build(text, outlineWidth) && atlas.Renew()) {
        }
        generation_ = atlas.generation();
    }
    return quads_;
}

// A label at rest gets glyphs of its exact size. One that is being scaled makes do with what it has, or with
// the next of a few fixed sizes, rather than having new ones drawn in every frame.
float GlyphQuads::ChooseResolution(float pixelsPerUnit) const {
    const bool wasJustDrawn = resolution_ > 0 && FrameClock::frameCount() - lastFrame_ <= 1;
    if (!wasJustDrawn || pixelsPerUnit == lastPixelsPerUnit_) return pixelsPerUnit;

    const float stretch = pixelsPerUnit / resolution_;
    if (stretch >= kMinStretch && stretch <= kMaxStretch) return resolution_;
    return std::exp2(std::ceil(2 * std::log2(pixelsPerUnit)) / 2);
}

bool GlyphQuads::Build(const ShapedText& text, float outlineWidth) {
    quads_.clear();
    return (outlineWidth <= 0 || AddLayer(text, outlineWidth)) && AddLayer(text, 0);
}

bool GlyphQuads::AddLayer(const ShapedText& text, float outlineWidth) {
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        const float em = glyph.size * resolution_;
        if (em < kSmallestEm) continue;
        const float texelsPerUnit = em > kLargestEm ? kLargestEm / glyph.size : resolution_;

        const Vec2 exact = glyph.origin * texelsPerUnit;
        const float x = RoundTo(exact.x, em < kFinePlacementBelow ? kFinePlacementStep : 1);
        const Vec2 pixel(std::floor(x), std::round(exact.y));
        const GlyphLook look{
            .size = RoundTo(glyph.size * texelsPerUnit, kSizeStep),
            .outline = RoundTo(std::min(outlineWidth, glyph.size) * texelsPerUnit, kSizeStep),
            .shiftX = x - pixel.x};

        const auto entry = GlyphAtlas::shared().Find(*glyph.face, glyph.id, look);
        if (!entry) return false;
        const Rect place = entry->place.Moved(pixel);
        quads_.push_back({.place = {place.min / texelsPerUnit, place.max / texelsPerUnit},
                          .uv = entry->uv,
                          .span = outlineWidth > 0 ? kOutlineSpan : glyph.span});
    }
    return true;
}

}  // namespace lumbrel
