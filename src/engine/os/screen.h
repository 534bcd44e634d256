// The surface that the game is shown on, in pixels from its bottom left. The back end keeps it current.
#pragma once

#include "engine/math/rect.h"

namespace lumbrel {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

constexpr bool IsPortrait(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

class Screen {
public:
    // At least 1 x 1.
    static Vec2i size() { return size_; }
    static int width() { return size_.x; }
    static int height() { return size_.y; }
    static float aspect() { return static_cast<float>(size_.x) / size_.y; }

    // The part clear of notches and rounded corners.
    static Rect safeArea() { return safeArea_; }

    // The window's shape until one is set, as it is on a device that can be turned.
    static ScreenOrientation orientation() {
        if (orientation_ != ScreenOrientation::Unknown) return orientation_;
        return size_.x > size_.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

    static void setOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

    static inline int refreshRate = 60;

    // Also makes the whole screen safe.
    static void setSize(Vec2i size) {
        size_ = glm::max(size, 1);
        safeArea_ = {Vec2(0), Vec2(size_)};
    }
    static void setSafeArea(Rect area) { safeArea_ = area; }

private:
    static inline ScreenOrientation orientation_ = ScreenOrientation::Unknown;
    static inline Vec2i size_{828, 1472};
    static inline Rect safeArea_{{0, 0}, {828, 1472}};
};

}  // namespace lumbrel
