// Pixels in ordinary memory, with straight alpha. Row 0 is the bottom one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace lumbrel {

// In a PNG, Alpha8 is a grey picture without an alpha channel. It reads as white of that alpha.
enum class PixelFormat { Rgba8, Alpha8 };

class Bitmap {
public:
    struct Header {
        Vec2i size{0};
        PixelFormat format = PixelFormat::Rgba8;
    };

    Bitmap() = default;
    explicit Bitmap(Vec2i size, Color32 fill = {});

    // These three throw FileError.
    static Bitmap LoadPng(const std::string& file);
    static Header ReadPngHeader(const std::string& file);
    void SavePng(const std::string& file, PixelFormat format = PixelFormat::Rgba8) const;

    std::vector<std::uint8_t> EncodePng(PixelFormat format = PixelFormat::Rgba8) const;

    Vec2i size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }

    Color32& at(int x, int y) { return pixels_[x + y * size_.x]; }
    Color32 at(int x, int y) const { return pixels_[x + y * size_.x]; }
    std::span<Color32> pixels() { return pixels_; }
    std::span<const Color32> pixels() const { return pixels_; }

private:
    Vec2i size_{0};
    std::vector<Color32> pixels_;
};

}  // namespace lumbrel
