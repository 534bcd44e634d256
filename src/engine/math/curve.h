// Authored shapes over a progress: a smooth curve of floats and a gradient of colours.
// Both take their keys in rising order of time and hold their end values beyond them.
#pragma once

#include <vector>

#include "engine/math/color.h"

namespace lumbrel {

struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };
    std::vector<Key> keys;

    // Without keys, 0.
    float Evaluate(float time) const;
};

struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;

    // Without keys, white.
    Color Evaluate(float time) const;
};

}  // namespace lumbrel
