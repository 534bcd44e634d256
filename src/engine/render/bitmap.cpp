/*
 * Reads and writes PNG pictures through the stb libraries. Rows are turned over both ways, because
 * a PNG starts with the top row and a Bitmap with the bottom one. LoadPng goes through
 * ReadPngHeader first, so a file that is cut short or too large is refused before its pixels are
 * decoded. SavePng writes out what EncodePng builds in memory.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/os/storage/files.h"

namespace lumbrel {
namespace {

// No graphics card takes more, and a damaged header must not ask for gigabytes.
constexpr int kLargestSide = 8192;

// stb keeps only the reason of its latest failure, so this has to come straight after the stb call
// that failed.
[[noreturn]] void ThrowUnreadable(const std::string& file) {
    throw FileError(file, std::string("not a usable picture (") + stbi_failure_reason() + ")");
}

// Pixels are decoded only when first drawn, which may be far into the game; this much is known at once.
bool IsCutShort(std::FILE& stream) {
    // The chunk that closes a PNG holds no data, so its name and checksum are the same eight bytes
    // in each file. Extra bytes after them also count as cut short.
    constexpr std::string_view kLastChunk = "IEND\xAE\x42\x60\x82";
    char end[kLastChunk.size()];
    return std::fseek(&stream, -std::ssize(end), SEEK_END) != 0
           || std::fread(end, sizeof end, 1, &stream) != 1 || std::string_view(end, sizeof end) != kLastChunk;
}

}  // namespace

// The product is taken in std::size_t, as that of two ints could overflow.
Bitmap::Bitmap(Vec2i size, Color32 fill) : size_(size), pixels_(std::size_t(size.x) * size.y, fill) {}

Bitmap::Header Bitmap::ReadPngHeader(const std::string& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) throw FileError(file, std::strerror(errno));

    Vec2i size(0);
    int channels = 0;
    if (!stbi_info_from_file(stream.get(), &size.x, &size.y, &channels)) ThrowUnreadable(file);
    if (IsCutShort(*stream)) throw FileError(file, "the picture is cut short");
    if (size.x > kLargestSide || size.y > kLargestSide) throw FileError(file, "the picture is too large");
    return {size, channels == 1 ? PixelFormat::Alpha8 : PixelFormat::Rgba8};
}

Bitmap Bitmap::LoadPng(const std::string& file) {
    const bool isAlpha = ReadPngHeader(file).format == PixelFormat::Alpha8;
    Vec2i size(0);
    // The 4 asks for four channels whatever the file has, so that a decoded row matches a row of
    // Color32.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load(file.c_str(), &size.x, &size.y, nullptr, 4), stbi_image_free);
    if (!rows) ThrowUnreadable(file);

    Bitmap bitmap(size);
    const std::size_t rowBytes = size.x * sizeof(Color32);
    for (int y = 0; y < size.y; ++y) {
        // With a height of 3, row 0 of the bitmap takes row 2 of the file.
        std::memcpy(static_cast<void*>(&bitmap.at(0, y)), rows.get() + (size.y - 1 - y) * rowBytes, rowBytes);
    }
    if (isAlpha) {
        // stb repeats a grey value in red, green and blue, so red alone is enough: grey 80 becomes
        // white with alpha 80.
        for (Color32& pixel : bitmap.pixels_) pixel = {255, 255, 255, pixel.r};
    }
    return bitmap;
}

Bytes Bitmap::EncodePng(PixelFormat format) const {
    const bool isAlpha = format == PixelFormat::Alpha8;
    const int channels = isAlpha ? 1 : 4;
    Bytes rows(pixels_.size() * channels);
    std::uint8_t* next = rows.data();
    for (int y = size_.y - 1; y >= 0; --y) {
        for (const Color32& pixel : pixels().subspan(y * size_.x, size_.x)) {
            std::memcpy(next, isAlpha ? &pixel.a : static_cast<const void*>(&pixel), channels);
            next += channels;
        }
    }

    Bytes png;
    const auto append = [](void* target, void* data, int count) {
        auto& bytes = *static_cast<Bytes*>(target);
        bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + count);
    };
    // A stride of 0 tells stb that the rows follow each other without gaps.
    stbi_write_png_to_func(append, &png, size_.x, size_.y, channels, rows.data(), 0);
    return png;
}

void Bitmap::SavePng(const std::string& file, PixelFormat format) const {
    Files::Write(file, EncodePng(format));
}

}  // namespace lumbrel
