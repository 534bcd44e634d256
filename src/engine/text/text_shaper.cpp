/*
 * Shapes a label's rich text with Pango and returns glyphs placed in the label's own units.
 * ShapeText makes a layout from the text and options, then BlockBuilder goes through its lines
 * twice, first to find the widest and then to place the glyphs. The label's em is kEm throughout
 * the layout, and the one factor size / kEm converts the results. All labels share one Pango
 * context, whose direction and language MakeLayout sets before each layout, so two threads must
 * not shape at once.
 */
#include "engine/text/text_shaper.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <initializer_list>
#include <span>

#include "engine/text/font_face.h"
#include "engine/text/owned.h"
#include "engine/text/rich_text.h"
#include "engine/text/typography.h"

namespace lumbrel {
namespace {

// Every label is shaped at this size, unhinted, and scaled to its own: Pango searches for and opens its fonts
// anew for each size that it is given.
constexpr int kEm = 32 * PANGO_SCALE;
constexpr float kMaxSizeRatio = 8;      // between a span and its label
// Keeps the wrap width within an int: 10000 * 32 * 1024 is 327,680,000 Pango units.
constexpr float kMaxWrapWidth = 10000;  // in ems

// In ems. Lines have fixed metrics that centre the capitals; those of fallback fonts would make them jump.
constexpr float kAscent = 0.955f;
// With the ascent this makes 1.2 ems: at size 20 a line takes 24 units, and the usual gap adds 1.
constexpr float kDescent = 0.245f;
constexpr float kLineGap = 0.05f;
constexpr float kTallScriptLineGap = 0.3f;

PangoContext& Context() {
    static const Owned<PangoContext, g_object_unref> context = [] {
        PangoContext* const made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        // Rounding would snap positions to whole units of the 32-unit em, which a label of size 64
        // would show as steps of 2.
        pango_context_set_round_glyph_positions(made, false);
        return Owned<PangoContext, g_object_unref>(made);
    }();
    return *context;
}

// Which region's forms of the shared Han characters the language uses.
std::string_view HanRegion(std::string_view language) {
    // The first matching prefix wins, so the longer Chinese tags must stand before plain "zh".
    constexpr std::pair<std::string_view, std::string_view> kRegions[] = {
        {"ko", "KR"}, {"zh-HK", "HK"}, {"zh-TW", "TC"}, {"zh", "SC"}};
    for (const auto& [tag, region] : kRegions) {
        if (language.starts_with(tag)) return region;
    }
    return "JP";
}

// Expects valid UTF-8, since stepping to the next character checks nothing, and stops at the first
// null byte.
bool UsesScript(const std::string& text, std::initializer_list<GUnicodeScript> scripts) {
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        if (std::ranges::count(scripts, g_unichar_get_script(g_utf8_get_char(at))) > 0) return true;
    }
    return false;
}

// A span's size as a share of its label's.
float SizeRatio(const RichText::Span& span, const ShapeOptions& options) {
    // Zero means that the span has no size of its own. In a label of size 20, a span of 400 asks
    // for a ratio of 20, is held to 8, and so comes out at 160.
    return span.size == 0 ? 1 : std::clamp(span.size / options.size, 1 / kMaxSizeRatio, kMaxSizeRatio);
}

void SetFont(PangoLayout& layout, const ShapeOptions& options) {
    fmt::memory_buffer families;
    fmt::format_to(fmt::appender(families), "{},Noto Sans Arabic,Noto Sans Devanagari,Noto Sans CJK {}",
                   options.family, HanRegion(Typography::language()));
    // Pango reads a C string, and fmt puts no terminator into a buffer.
    families.push_back('\0');
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.data());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(options.weight));
    pango_font_description_set_absolute_size(font.get(), kEm);
    pango_layout_set_font_description(&layout, font.get());
}

void SetAttributes(PangoLayout& layout, const RichText& text, const ShapeOptions& options) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    const auto add = [&](PangoAttribute* attribute, std::size_t begin, std::size_t end) {
        attribute->start_index = begin;
        attribute->end_index = end;
        // The list takes over the attribute, so nothing else may free it.
        pango_attr_list_insert(attributes.get(), attribute);
    };
    const std::string& plain = text.plain();
    add(pango_attr_insert_hyphens_new(false), 0, plain.size());

    // Spans lie end to end and are known by their ends, in bytes: each begins where the last one
    // stopped.
    int begin = 0;
    for (const RichText::Span& span : text.spans()) {
        if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD), begin, span.end);
        if (span.size != 0)
            add(pango_attr_size_new_absolute(kEm * SizeRatio(span, options)), begin, span.end);
        begin = span.end;
    }

    // Unicode lets Korean break after any syllable, but short texts read badly unless words stay whole.
    if (options.lineBreaks == LineBreaks::BetweenWords && UsesScript(plain, {G_UNICODE_SCRIPT_HANGUL})) {
        // One unbreakable range for each word. "ab cd" gives 0 to 2 and 3 to 5: the second search
        // finds nothing, and the minimum turns that into the length of the text.
        for (std::size_t word = 0; word < plain.size();) {
            const std::size_t end = std::min(plain.find_first_of(" \n", word), plain.size());
            add(pango_attr_allow_breaks_new(false), word, end);
            word = end + 1;
        }
    }
    pango_layout_set_attributes(&layout, attributes.get());
}

Owned<PangoLayout, g_object_unref> MakeLayout(const RichText& text, const ShapeOptions& options) {
    const bool isRightToLeft =
        !options.forceLeftToRight
        && UsesScript(text.plain(), {G_UNICODE_SCRIPT_ARABIC, G_UNICODE_SCRIPT_HEBREW});
    // Set for every label, because the shared context still holds the direction and language of
    // the one before. A single Arabic or Hebrew letter is enough to turn the whole label.
    pango_context_set_base_dir(&Context(), isRightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    pango_context_set_language(&Context(), pango_language_from_string(Typography::language().c_str()));

    Owned<PangoLayout, g_object_unref> layout(pango_layout_new(&Context()));
    // Otherwise Pango would take each paragraph's direction from its own letters, and
    // forceLeftToRight would have no hold on it.
    pango_layout_set_auto_dir(layout.get(), false);
    pango_layout_set_text(layout.get(), text.plain().data(), static_cast<int>(text.plain().size()));
    SetFont(*layout, options);
    SetAttributes(*layout, text, options);
    if (options.lineBreaks != LineBreaks::AtLineFeeds) {
        const bool keepsWords = options.lineBreaks == LineBreaks::BetweenWords;
        // A wrap width of 300 at size 20 is 15 ems, about 491,520 Pango units. A negative width
        // becomes 0, as Pango would read -1 as no wrapping at all. Rounding up below keeps a line
        // that fits exactly from being broken.
        const float ems = Clamp01(options.wrapWidth / options.size / kMaxWrapWidth) * kMaxWrapWidth;
        pango_layout_set_wrap(layout.get(), keepsWords ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(layout.get(), static_cast<int>(std::ceil(ems * kEm)));
    }
    return layout;
}

// Stacks Pango's lines into a block.
class BlockBuilder {
public:
    BlockBuilder(const RichText& text, const ShapeOptions& options, ShapedText& block)
        : text_(text),
          options_(options),
          unit_(options.size / kEm),
          lineGap_(UsesScript(text.plain(), {G_UNICODE_SCRIPT_ARABIC, G_UNICODE_SCRIPT_DEVANAGARI})
                       ? kTallScriptLineGap
                       : kLineGap),
          block_(block) {}

    void Build(PangoLayout& layout) {
        const GSList* const lines = pango_layout_get_lines_readonly(&layout);
        // Alignment depends on the widest line, so every line is measured before the first is
        // placed.
        for (const GSList* link = lines; link; link = link->next)
            block_.size.x = std::max(block_.size.x, Measure(Item<PangoLayoutLine>(link)).width);
        for (const GSList* link = lines; link; link = link->next) {
            const Line line = Measure(Item<PangoLayoutLine>(link));
            if (link != lines) block_.size.y += lineGap_ * options_.size;
            // With a widest line of 100, a line of 60 at alignment 0.5 starts at x = 20. The
            // height so far counts downwards while y points up, hence the minus signs: at size 20
            // the first baseline is at -19.1 and the second at -44.1.
            Vec2 pen((block_.size.x - line.width) * options_.alignment, -block_.size.y - kAscent * line.size);
            for (const GSList* run = line.runs; run; run = run->next) Place(Item<PangoGlyphItem>(run), pen);
            block_.size.y += (kAscent + kDescent) * line.size;
        }
    }

private:
    struct Line {
        const GSList* runs;  // from left to right
        float width = 0;
        float size = 0;  // of its largest em
    };

    template <class T>
    static const T& Item(const GSList* link) {
        return *static_cast<const T*>(link->data);
    }

    static std::span<const PangoGlyphInfo> GlyphsOf(const PangoGlyphItem& run) {
        return {run.glyphs->glyphs, static_cast<std::size_t>(run.glyphs->num_glyphs)};
    }

    float SizeOf(const PangoGlyphItem& run) const {
        // The first byte can speak for the whole run, because Pango starts a new run where the
        // font size changes.
        return options_.size * SizeRatio(text_.spans()[text_.SpanAt(run.item->offset)], options_);
    }

    Line Measure(const PangoLayoutLine& source) const {
        // A blank line has no runs and takes the label's size, so it still fills its place in the
        // block.
        Line line{.runs = source.runs, .size = source.runs ? 0 : options_.size};
        for (GSList* link = source.runs; link; link = link->next) {
            const PangoGlyphItem& run = Item<PangoGlyphItem>(link);
            line.size = std::max(line.size, SizeOf(run));
            for (const PangoGlyphInfo& glyph : GlyphsOf(run)) line.width += glyph.geometry.width * unit_;
        }
        return line;
    }

    void Place(const PangoGlyphItem& run, Vec2& pen) {
        PangoFont* const font = run.item->analysis.font;
        const FontFace* const face = font ? &FontFace::Of(*font) : nullptr;
        const float size = SizeOf(run);
        const int* cluster = run.glyphs->log_clusters;
        for (const PangoGlyphInfo& glyph : GlyphsOf(run)) {
            const Vec2 origin = pen + Vec2(glyph.geometry.x_offset, -glyph.geometry.y_offset) * unit_;
            // A glyph belongs to the span of its cluster's first byte, so a ligature across two
            // spans goes to the earlier one. The cluster pointer and the pen both move on before
            // any glyph is skipped, or the later ones would get wrong spans and places.
            const int span = text_.SpanAt(run.item->offset + *cluster++);
            pen.x += glyph.geometry.width * unit_;
            if (glyph.glyph == PANGO_GLYPH_EMPTY) continue;
            // Empty glyphs have left the loop body by now, so they do not count as missing even in
            // a run without a font.
            if (!face || glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                ++block_.missingGlyphs;
                continue;
            }
            PangoRectangle ink;
            pango_font_get_glyph_extents(font, glyph.glyph, &ink, nullptr);
            // Spaces end here: they have moved the pen but leave no ink.
            if (ink.width == 0 || ink.height == 0) continue;

            const Vec2 corner = origin + Vec2(ink.x, -ink.y) * unit_;
            // The first inked glyph starts the box; growing it from the default one could take in
            // a point that has no ink.
            if (block_.glyphs.empty()) block_.ink = {corner, corner};
            block_.ink =
                block_.ink.Including(corner).Including(corner + Vec2(ink.width, -ink.height) * unit_);
            block_.glyphs.push_back({face, glyph.glyph, origin, size, span});
        }
    }

    const RichText& text_;
    const ShapeOptions& options_;
    const float unit_;  // the label's units in one of Pango's
    const float lineGap_;
    ShapedText& block_;
};

}  // namespace

void ShapeText(const RichText& text, const ShapeOptions& options, ShapedText& block) {
    block.glyphs.clear();
    // Resets every other field, while the emptied vector is moved out and back with its capacity.
    block = {.glyphs = std::move(block.glyphs)};
    // Written so that a size of NaN is turned away too. The block then stays empty, and no later
    // step divides by a size of zero.
    if (text.plain().empty() || !(options.size > 0)) return;
    BlockBuilder(text, options, block).Build(*MakeLayout(text, options));
}

}  // namespace lumbrel
