/*
 * Turns a label's string into coloured quads. Typesetting keeps the result of each stage: parsing
 * the tags, shaping the glyphs, fitting them by wrapping and shrinking, and placing the block. The
 * measuring methods and BuildMesh all go through typesetting(), which runs the stale stages first,
 * so a change to the public style or to the rectangle needs no notice and shows at the next query.
 * The quads come last, in BuildMesh, where the pixel scale is known.
 */
#include "engine/ui/text.h"

#include "engine/text/glyph_atlas.h"
#include "engine/text/glyph_quads.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_shaper.h"
#include "engine/text/typography.h"

namespace lumbrel {
namespace {

constexpr float kShrinkStep = 0.95f;  // of wrapped text, which is laid out again at each step
constexpr float kSmallestScale = 0.05f;
constexpr float kFitTolerance = 0.01f;

// The shift that brings low..high inside min..max; none when it cannot be inside.
float ShiftInside(float low, float high, float min, float max) {
    // A block too large for the room stays where its alignment put it.
    if (high - low > max - min + kFitTolerance) return 0;
    // For -5..20 in 0..100 the first term gives 5 and the second 0.
    return std::max(min - low, 0.0f) + std::min(max - high, 0.0f);
}

// The nearest point of the object's space that lies on the corner of a screen pixel.
Vec2 SnapToPixel(const SceneObject& object, Vec2 point) {
    const Vec3 onScreen = object.TransformPoint(Vec3(point, 0));
    // Only the rounding difference goes back through the inverse: 10.3 on screen moves the point
    // by what -0.3 pixels are in the object's space.
    return point + Vec2(object.InverseTransformVector(Vec3(glm::round(Vec2(onScreen)) - Vec2(onScreen), 0)));
}

}  // namespace

// A label's text from its tags to its place in the rectangle. Each stage is redone only when what it was made
// from has changed.
class Text::Typesetting {
public:
    RichText rich;
    GlyphQuads quads;

    // Kept even while the wrapped block is shown, because preferredWidth measures it.
    ShapedText unwrapped;
    // The height at scale 1, even if the text is shown smaller.
    float fullSizeHeight = 0;

    // The block that is shown is scaled by `scale`, then moved to `origin`.
    const ShapedText& block() const { return isWrapped_ ? wrapped_ : unwrapped; }
    float scale = 1;
    Vec2 origin{0};
    // Includes the outline; for a text without glyphs it is an empty box at the origin.
    Rect ink;

    // Leaves the shaping alone: Parse compares old and new text and decides whether that must be
    // redone.
    void MarkContentChanged() { isParsed_ = false; }

    void setFamily(std::string_view family) {
        if (family != family_) isShaped_ = false;
        family_ = family;
    }

    void Update(std::string_view content, const TextStyle& style, const Rect& room) {
        // The style is a public field with no setter, so a change to it can only be found by
        // comparison.
        if (style != style_ || language_ != Typography::language()) {
            style_ = style;
            language_ = Typography::language();
            isParsed_ = isShaped_ = false;
        }
        if (!isParsed_) Parse(content);
        // A new text of the same shape as the last also ends here, with its new spans already in
        // `rich`.
        if (isShaped_ && room == room_) return;

        // Must be worked out before room_ is overwritten. A rectangle that only moved needs Place
        // but no new fit.
        const bool needsFit = !isShaped_ || room.size() != room_.size();
        room_ = room;
        if (!isShaped_) Shape();
        if (needsFit) Fit();
        Place();
    }

private:
    void Parse(std::string_view content) {
        // Keeps the last result for the comparison below.
        std::swap(rich, previous_);
        rich.Parse(content, style_.richText);
        isParsed_ = true;
        // Only ever clears the flag, since a new style or family may have cleared it already.
        if (!rich.HasSameShape(previous_)) isShaped_ = false;
    }

    void ShapeWith(LineBreaks lineBreaks, ShapedText& shaped) const {
        // The block is scaled after shaping, so the wrap width is in unscaled units, less an
        // outline on both sides. A room 300 wide at scale 0.5 with an outline of 2 wraps at 600 -
        // 4 = 596.
        ShapeText(rich,
                  {.family = family_,
                   .size = style_.size,
                   .weight = style_.weight,
                   .alignment = style_.alignment.x,
                   .forceLeftToRight = style_.forceLeftToRight,
                   .lineBreaks = lineBreaks,
                   .wrapWidth = room_.width() / scale - 2 * style_.outlineWidth},
                  shaped);
    }

    void Shape() {
        ShapeWith(LineBreaks::AtLineFeeds, unwrapped);
        isShaped_ = true;
        // The block is overwritten in place, so quads made from it are stale.
        quads.Invalidate();
    }

    Rect OutlinedInk() const {
        return {block().ink.min - style_.outlineWidth, block().ink.max + style_.outlineWidth};
    }

    float BlockHeight() const { return std::max(block().size.y, OutlinedInk().height()); }

    // The largest scale at which the block, as it is, stays in the rectangle.
    float FittingScale() const {
        // Without glyphs there is no ink to divide by.
        if (block().glyphs.empty()) return 1;
        const Vec2 fit = room_.size() / OutlinedInk().size();
        return std::min(fit.x, fit.y);
    }

    void Wrap(LineBreaks lineBreaks) {
        ShapeWith(lineBreaks, wrapped_);
        isWrapped_ = true;
        quads.Invalidate();
    }

    void Fit() {
        const float minScale = std::clamp(style_.minScale, kSmallestScale, 1.0f);
        // Going back to the unwrapped block changes what is shown even when that block itself has
        // not changed.
        if (std::exchange(isWrapped_, false)) quads.Invalidate();
        // Reset before any wrapping, because ShapeWith divides by it.
        scale = 1;
        if (style_.wrap && unwrapped.size.x + 2 * style_.outlineWidth > room_.width() + kFitTolerance) {
            FitWrapped(minScale);
        } else {
            fullSizeHeight = BlockHeight();
            // One division is enough here, as these lines break the same at any scale. The upper
            // bound keeps small text from growing.
            scale = std::clamp(FittingScale(), minScale, 1.0f);
        }
    }

    // Smaller text is better than a broken word.
    void FitWrapped(float minScale) {
        Wrap(LineBreaks::BetweenWords);
        fullSizeHeight = BlockHeight();
        // A smaller scale widens the wrap width, so words move between lines and the fit must be
        // measured again at each step. With a minimum of 0.8 the scale goes 1, 0.95, 0.9025,
        // 0.857, 0.815 and then exactly 0.8.
        while (scale > minScale && FittingScale() < scale) {
            scale = std::max(scale * kShrinkStep, minScale);
            Wrap(LineBreaks::BetweenWords);
        }
        // Still too wide at the final scale means that some line could not be broken between
        // words.
        if (OutlinedInk().width() * scale > room_.width() + kFitTolerance) Wrap(LineBreaks::WithinWordsToo);
        // Breaking words may have added lines. At a smaller scale the block no longer has its
        // full-size breaks, so the height measured before shrinking stands.
        if (scale == 1) fullSizeHeight = BlockHeight();
    }

    // Aligns the lines' room. Letters that reach out of it, as in Arabic, push the block back inside.
    void Place() {
        const Vec2 alignment = style_.alignment;
        // The origin is the block's upper left. Centred, a block of 100 by 40 at scale 0.5 starts
        // 25 to the left of the room's centre and 10 above it.
        origin = room_.PointAt(alignment) + block().size * Vec2(-alignment.x, 1 - alignment.y) * scale;
        ink = {origin, origin};
        if (block().glyphs.empty()) return;

        ink = Rect{OutlinedInk().min * scale, OutlinedInk().max * scale}.Moved(origin);
        const Vec2 shift(ShiftInside(ink.min.x, ink.max.x, room_.min.x, room_.max.x),
                         ShiftInside(ink.min.y, ink.max.y, room_.min.y, room_.max.y));
        origin += shift;
        ink = ink.Moved(shift);
    }

    TextStyle style_;
    std::string family_{Typography::kDefaultFamily};
    std::string language_;
    Rect room_;
    RichText previous_;
    ShapedText wrapped_;
    bool isParsed_ = false;
    bool isShaped_ = false;
    bool isWrapped_ = false;
};

Text::Text(std::string content, TextStyle textStyle, Color tint)
    : style(textStyle), content_(std::move(content)), typesetting_(std::make_unique<Typesetting>()) {
    color = tint;
}

Text::~Text() = default;

void Text::setText(std::string_view content) {
    if (content == content_) return;
    content_ = content;
    typesetting_->MarkContentChanged();
}

void Text::setFontFamily(std::string_view family) {
    typesetting_->setFamily(family);
}

Text::Typesetting& Text::typesetting() const {
    typesetting_->Update(content_, style, rectTransform().rect());
    return *typesetting_;
}

float Text::preferredWidth() const {
    const ShapedText& line = typesetting().unwrapped;
    return std::max(line.size.x, line.ink.width()) + 2 * style.outlineWidth;
}

float Text::preferredHeight() const {
    return typesetting().fullSizeHeight;
}

Rect Text::inkRect() const {
    return typesetting().ink;
}

bool Text::fits() const {
    const Rect ink = inkRect();
    const Rect room = rectTransform().rect();
    const Vec2 overhang = glm::max(room.min - ink.min, ink.max - room.max);
    // Fit itself accepts ink slightly over the room, so the limit here must be looser than its
    // tolerance.
    return std::max(overhang.x, overhang.y) <= 2 * kFitTolerance;
}

int Text::missingGlyphs() const {
    return typesetting().block().missingGlyphs;
}

void Text::BuildMesh(UIMesh& mesh, float pixelsPerUnit) {
    Typesetting& set = typesetting();
    // Also turns away a scale that is zero, infinite or not a number.
    if (set.block().glyphs.empty() || !std::isnormal(pixelsPerUnit)) return;

    // The shrink counts towards the pixel scale, so quads are asked for at the size at which they
    // are shown.
    const auto quads = set.quads.Update(set.block(), style.outlineWidth, std::abs(pixelsPerUnit) * set.scale);
    const Vec2 origin = set.quads.isPixelExact() ? SnapToPixel(object(), set.origin) : set.origin;
    mesh.texture = &GlyphAtlas::shared().texture();
    for (const GlyphQuads::Quad& quad : quads) {
        // The outline's marker is no index into the spans, so it must be tested first.
        const std::optional<Color> own =
            quad.span == GlyphQuads::kOutlineSpan ? outlineColor : set.rich.spans()[quad.span].color;
        // A colour of its own at alpha 0.5 in a text at 0.5 is drawn at 0.25.
        mesh.AddQuad({origin + quad.place.min * set.scale, origin + quad.place.max * set.scale}, quad.uv,
                     ToBytes(own ? own->WithAlpha(own->a * color.a) : color));
    }
}

}  // namespace lumbrel
