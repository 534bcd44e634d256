// The smaller copies of a texture. A software renderer would compile a shader to make them, which takes far
// longer than the sums do.
#pragma once

#include "engine/math/vector.h"
#include "engine/os/storage/files.h"

namespace lumbrel {

inline Vec2i NextMipmapSize(Vec2i size) {
    return glm::max(size / 2, 1);
}

// Pixels are tight rows of `channels` bytes each, premultiplied.
Bytes NextMipmap(ByteView pixels, Vec2i size, int channels);

}  // namespace lumbrel
