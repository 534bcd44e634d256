// For bars that run from left to right, but in a language that is read from the right.
#pragma once

#include "core/text/locale.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {

// 1 from left to right, -1 from right to left.
inline float ReadingDirection() {
    return Locale::isRightAlignLanguage() ? -1 : 1;
}

// Flips the object about its pivot if it faces against the reading direction.
inline void MirrorForLanguage(SceneObject& object) {
    const Vec3 scale = object.localScale();
    if (scale.x * ReadingDirection() < 0) object.setLocalScale({ReadingDirection(), scale.y, scale.z});
}

}  // namespace lumbrel
