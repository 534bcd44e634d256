/*
 * Samples a gradient into a one-pixel-wide bitmap, which Generate uploads as a texture and
 * GenerateSprite wraps whole in a sprite.
 */
#include "puzzle/visuals/background/gradient_texture_generator.h"

#include "engine/os/screen.h"

namespace lumbrel {

const Bitmap& GradientTextureGenerator::Rows(const Gradient& gradient) {
    // Shared by all calls, and allocated anew only when the screen's longer side has changed.
    static Bitmap rows;
    const int count = std::max(Screen::width(), Screen::height());
    if (rows.height() != count) rows = Bitmap({1, count});
    // Time stops just short of 1: with 1000 rows, the last is sampled at 0.999.
    for (int i = 0; i < count; ++i) rows.at(0, i) = ToBytes(gradient.Evaluate(static_cast<float>(i) / count));
    return rows;
}

std::shared_ptr<const Texture> GradientTextureGenerator::Generate(const Gradient& gradient) {
    // Neighbouring rows are too alike to need mixing.
    return std::make_shared<Texture>(Rows(gradient), PixelFormat::Rgba8, TextureOptions{.isFiltered = false});
}

Sprite GradientTextureGenerator::GenerateSprite(const Gradient& gradient) {
    return Sprite::Whole(Generate(gradient));
}

}  // namespace lumbrel
