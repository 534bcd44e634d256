// Something that slides along the levels bar. Its x counts from the start of the bar.
#pragma once

#include "engine/scene/scene_object.h"

namespace lumbrel {

class BarElement : public Component {
public:
    float x() const { return object().localPosition().x; }
    void setX(float x) {
        const Vec3 position = object().localPosition();
        object().setLocalPosition({x, position.y, position.z});
    }
};

}  // namespace lumbrel
