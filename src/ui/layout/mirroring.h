// For bars that run from left to right, but in a language that is read from the right.
#pragma once

#include <cmath>
#include <functional>
#include <string_view>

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

// Whether an interface picture shows a way to go, such as back or out, and so points the other way when
// reading goes from the right.
inline bool ShowsDirection(std::string_view sprite) {
    constexpr std::string_view kDirected[] = {"IconBack", "IconLogOut"};
    return std::ranges::find(kDirected, sprite) != std::end(kDirected);
}

// Keeps its object flipped about its pivot while the language is read from the right, and as it is otherwise;
// with `when`, only while that holds too. It keeps the size of the object's scale.
class ReadingMirror final : public Component {
public:
    explicit ReadingMirror(std::function<bool()> when = {}) : when_(std::move(when)) {}

private:
    void Awake() override { LateUpdate(); }
    void LateUpdate() override {
        const Vec3 scale = object().localScale();
        const bool isFlipped = Locale::isRightAlignLanguage() && (!when_ || when_());
        const float x = isFlipped ? -std::abs(scale.x) : std::abs(scale.x);
        if (x != scale.x) object().setLocalScale({x, scale.y, scale.z});
    }

    const std::function<bool()> when_;
};

}  // namespace lumbrel
