// Shrinks the shop's card on screens that are too narrow for it, or so low that it would hide the board.
#pragma once

#include <algorithm>

#include "engine/scene/rect_transform.h"

namespace lumbrel {

class ShopCardScaler final : public Component {
public:
    // The card may take this much of its parent's width and height.
    explicit ShopCardScaler(Vec2 largestShare) : largestShare_(largestShare) {}

private:
    void LateUpdate() override {
        const Vec2 room = rectTransform().parentRect()->size() * largestShare_ / rectTransform().size();
        object().setLocalScale(Vec3(std::min({1.0f, room.x, room.y})));
    }

    const Vec2 largestShare_;
};

}  // namespace lumbrel
