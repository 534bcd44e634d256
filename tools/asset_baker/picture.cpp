/*
 * Draws SVG documents into straight-alpha pixels, fills the colour of invisible pixels, and packs
 * the result into PNG files. Drawing goes through librsvg onto a Cairo surface, whose
 * premultiplied pixels are converted one by one. A Picture is the only thing handed from one stage
 * to the next, so a step may bleed it or leave that out between drawing and writing.
 */
#include "asset_baker/picture.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/os/storage/files.h"

namespace lumbrel::baker {
namespace {

// Pairs a C object with its release function. A null object is never released, so a result can be
// wrapped first and tested afterwards.
template <class T, class Release>
auto Owned(T* object, Release release) {
    return std::unique_ptr<T, Release>(object, release);
}

[[noreturn]] void Fail(const std::filesystem::path& file, GError* error) {
    // The temporary owner lives until the end of this expression, so the message can still be read
    // while FileError is built.
    throw FileError(file, Owned(error, g_error_free)->message);
}

// Cairo's pixel is a premultiplied 0xAARRGGBB.
Color32 FromCairo(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Undoes the premultiplying, rounding to nearest. With alpha 128, a stored 64 gives (64 *
        // 255 + 64) / 128 = 128. The limit of 255 covers a channel that is stored larger than its
        // alpha.
        return static_cast<std::uint8_t>(std::min(255u, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Picture RenderSvg(std::string_view document, float scale, const std::filesystem::path& file) {
    GError* error = nullptr;
    const auto svg = Owned(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg) Fail(file, error);

    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height) || width < 1 || height < 1) {
        throw FileError(file, "the drawing needs a width and a height");
    }
    Picture picture(RoundToInt(static_cast<float>(width) * scale),
                    RoundToInt(static_cast<float>(height) * scale));

    const auto surface = Owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height),
                               cairo_surface_destroy);
    const auto cairo = Owned(cairo_create(surface.get()), cairo_destroy);
    // The factors come from the rounded size, not from `scale`, so the drawing fills the picture
    // exactly. A width of 10.4 at scale 1 gives 10 pixels and a factor of 10 / 10.4.
    cairo_scale(cairo.get(), picture.width / width, picture.height / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error)) Fail(file, error);
    // Cairo may hold back drawing until the flush, so the pixels are read only after it.
    cairo_surface_flush(surface.get());

    const unsigned char* const rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t pixel;
            // The stride is in bytes and may be longer than a row of pixels, so rows are found by
            // it and not by the width.
            std::memcpy(&pixel, rows + y * stride + x * sizeof pixel, sizeof pixel);
            picture.at(x, y) = FromCairo(pixel);
        }
    }
    return picture;
}

Picture RenderSvgFile(const std::filesystem::path& file, float scale) {
    return RenderSvg(Files::ReadText(file), scale, file);
}

void BleedColors(Picture& picture) {
    std::vector<bool> isColored(picture.pixels.size());
    std::vector<int> queue;
    for (int i = 0; i < std::ssize(picture.pixels); ++i) {
        isColored[i] = picture.pixels[i].a > 0;
        if (isColored[i]) queue.push_back(i);
    }
    // A breadth-first walk from all visible pixels at once: colour moves one step up, down or
    // sideways per round, so the nearest source arrives first. A picture with nothing visible has
    // an empty queue and stays as it is.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const auto spreadTo = [&](int to) {
            if (isColored[to]) return;
            // Marked when queued, so a pixel enters the queue once and the walk ends.
            isColored[to] = true;
            picture.pixels[to] = picture.pixels[from];
            picture.pixels[to].a = 0;
            queue.push_back(to);
        };
        const int x = from % picture.width, y = from / picture.width;
        if (x > 0) spreadTo(from - 1);
        if (x + 1 < picture.width) spreadTo(from + 1);
        if (y > 0) spreadTo(from - picture.width);
        if (y + 1 < picture.height) spreadTo(from + picture.width);
    }
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    const bool hasColor =
        std::ranges::any_of(picture.pixels, [](Color32 c) { return c.r != c.g || c.g != c.b; });
    const bool hasAlpha = std::ranges::any_of(picture.pixels, [](Color32 c) { return c.a < 255; });
    Bytes packed;
    for (const Color32 pixel : picture.pixels) {
        packed.push_back(pixel.r);
        if (hasColor) packed.insert(packed.end(), {pixel.g, pixel.b});
        if (hasAlpha) packed.push_back(pixel.a);
    }

    Bytes png;
    const auto append = [](void* target, void* data, int size) {
        std::copy_n(static_cast<const std::uint8_t*>(data), size,
                    std::back_inserter(*static_cast<Bytes*>(target)));
    };
    // The flag adds as 0 or 1: grey with alpha is 2 channels, colour with alpha 4.
    const int channels = (hasColor ? 3 : 1) + hasAlpha;
    if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, channels, packed.data(), 0)) {
        throw FileError(file, "cannot be encoded");
    }
    Files::Write(file, png);
}

}  // namespace lumbrel::baker
