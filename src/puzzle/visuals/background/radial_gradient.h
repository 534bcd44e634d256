// One soft glow of the background. It is drawn in parts, so that those off the screen cost nothing.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace lumbrel {

class RawImage;

class RadialGradient final : public Component {
public:
    RadialGradient(std::vector<RawImage*> parts, const RectTransform& cullingRect)
        : parts_(std::move(parts)), cullingRect_(cullingRect) {}

    Color color() const;
    void setColor(Color color);

    // Switches on exactly the parts that overlap the culling rectangle.
    void Cull();

private:
    void Update() override;

    const std::vector<RawImage*> parts_;
    const RectTransform& cullingRect_;
    Vec3 culledWorldPosition_{0};
};

}  // namespace lumbrel
