// Shows one of two versions of a picture on the object's image or raw image, by the screen's texture scale.
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

struct Sprite;

class UIQualityImage final : public Component {
public:
    // The sprites must outlive the component.
    UIQualityImage(const Sprite& sprite1x, const Sprite& sprite2x)
        : sprite1x_(sprite1x), sprite2x_(sprite2x) {}

private:
    void Awake() override;

    const Sprite& sprite1x_;
    const Sprite& sprite2x_;
};

}  // namespace lumbrel
