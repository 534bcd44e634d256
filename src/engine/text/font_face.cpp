/*
 * Turns glyph outlines into 8-bit coverage pictures. Of keeps one face for each font description,
 * and the face holds a cairo context that serves only for tracing. Draw takes the outline from
 * that context at a fixed size, then scales, shifts and fills it on a surface of its own. The
 * context's current path is shared state, so draws of one face must not overlap.
 */
#include "engine/text/font_face.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/text/owned.h"

namespace lumbrel {
namespace {

constexpr double kTracedSize = 512;
constexpr int kBorder = 1;

}  // namespace

const FontFace& FontFace::Of(PangoFont& font) {
    static std::map<std::string, FontFace, std::less<>> faces;

    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(&font));
    // Without its size the description names the same face at 12 points and at 40.
    pango_font_description_unset_fields(description.get(), PANGO_FONT_MASK_SIZE);
    const Owned<char, g_free> name(pango_font_description_to_string(description.get()));
    const auto known = faces.find(name.get());
    return (known != faces.end() ? known : faces.try_emplace(name.get(), font).first)->second;
}

FontFace::FontFace(PangoFont& font) {
    const Owned<cairo_surface_t, cairo_surface_destroy> nowhere(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    tracer_ = cairo_create(nowhere.get());
    cairo_set_scaled_font(tracer_, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(&font)));
    // Has to follow the scaled font, which brings its own size along.
    cairo_set_font_size(tracer_, kTracedSize);
}

FontFace::~FontFace() {
    cairo_destroy(tracer_);
}

GlyphPicture FontFace::Draw(std::uint32_t glyph, const GlyphLook& look) const {
    const cairo_glyph_t traced{glyph, 0, 0};
    cairo_new_path(tracer_);
    cairo_glyph_path(tracer_, &traced, 1);
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(tracer_));

    // Cairo's y runs down; flipping it puts the bottom row first.
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(tracer_, &left, &top, &right, &bottom);
    const double scale = look.size / kTracedSize;
    const double margin = look.outline + kBorder;
    // At size 32 the scale is 1/16: a left edge of 40 with a shift of 0.25 and no outline gives
    // 2.5 + 0.25 - 1 = 1.75, so the picture starts at 1.
    const Vec2i min(std::floor(left * scale + look.shiftX - margin), std::floor(-bottom * scale - margin));
    const Vec2i max(std::ceil(right * scale + look.shiftX + margin), std::ceil(-top * scale + margin));

    GlyphPicture picture{.offset = min, .size = max - min};
    picture.coverage.resize(picture.size.x * picture.size.y);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, picture.size.x, picture.size.y));
    const Owned<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
    cairo_t* const cr = painter.get();
    cairo_translate(cr, look.shiftX - min.x, -min.y);
    cairo_scale(cr, scale, -scale);
    cairo_append_path(cr, path.get());
    cairo_fill_preserve(cr);
    if (look.outline > 0) {
        // The pen is scaled too, hence the division. Half of a stroke falls inside the shape,
        // hence the doubling.
        cairo_set_line_width(cr, 2 * look.outline / scale);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_surface_flush(surface.get());

    const unsigned char* const rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; rows && y < picture.size.y; ++y) {
        // Cairo may pad its rows, so they are copied one by one.
        std::copy_n(rows + y * stride, picture.size.x, &picture.coverage[y * picture.size.x]);
    }
    return picture;
}

}  // namespace lumbrel
