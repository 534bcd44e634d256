// How much the drawing may cost. It starts at the best level; a change shows in the next frame.
#pragma once

#include <algorithm>

namespace lumbrel {

class Quality {
public:
    static constexpr int kLowest = 0;
    static constexpr int kBest = 2;

    static int level() { return level_; }
    static void setLevel(int level) { level_ = std::clamp(level, kLowest, kBest); }
    static void DecreaseLevel() { setLevel(level_ - 1); }

    // Samples a pixel of the screen; 0 leaves edges as they are.
    static int samples() { return 2 * level_; }

    // Soft pictures behind the scene are drawn with the screen's width and height divided by this, and then
    // smoothed as they are stretched over it, but at the lowest level, where that costs about a tenth of the
    // frame.
    static int backdropDivisor() { return level_ == kBest ? 1 : 2; }
    static bool smoothsBackdrop() { return level_ > kLowest; }

    // A picture shown small is mixed from its two nearest sizes, instead of being taken from one.
    static bool blendsMipmaps() { return level_ == kBest; }

private:
    static inline int level_ = kBest;
};

}  // namespace lumbrel
