// Pixels in memory, and the ways in and out that the steps share. Failures throw FileError.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace lumbrel::baker {

// Straight alpha; rows run from the top, as in a drawing.
struct Picture {
    Picture(int pixelsWide, int pixelsHigh)
        : width(pixelsWide), height(pixelsHigh), pixels(static_cast<std::size_t>(width) * height) {}

    Color32& at(int x, int y) { return pixels[x + y * width]; }
    Color32 at(int x, int y) const { return pixels[x + y * width]; }

    int width, height;
    std::vector<Color32> pixels;
};

// Draws an SVG document at `scale` pixels to each unit of its width and height. `file` names it in errors.
Picture RenderSvg(std::string_view document, float scale, const std::filesystem::path& file);
Picture RenderSvgFile(const std::filesystem::path& file, float scale = 1);

// Gives invisible pixels the colour of the nearest visible ones, so that filtering leaves no dark fringe.
void BleedColors(Picture& picture);

// Keeps only the channels in use: grey, grey and alpha, colour, or colour and alpha.
void WritePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace lumbrel::baker
