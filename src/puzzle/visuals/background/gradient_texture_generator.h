// Turns a colour gradient into a texture one pixel wide, with a row for each pixel of the screen's longer
// side.
#pragma once

#include <memory>

#include "engine/math/curve.h"
#include "engine/render/sprite.h"

namespace lumbrel {

struct GradientTextureGenerator {
    // The pixels of the texture, time 0 at the bottom. They last until the next call.
    static const Bitmap& Rows(const Gradient& gradient);

    static std::shared_ptr<const Texture> Generate(const Gradient& gradient);
    static Sprite GenerateSprite(const Gradient& gradient);
};

}  // namespace lumbrel
