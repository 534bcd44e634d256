// Tells the board's shaders where the fog lies, into which the final figure sinks.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace lumbrel {

class Texture;

class BackgroundFog final : public Component {
public:
    // The fog follows that object's height, scale and tilt.
    explicit BackgroundFog(const SceneObject& boardTransform) : boardTransform_(boardTransform) {}

    float yFogStart = 0;
    float yFogEnd = 0;
    // The current gradient. Nothing is published without one.
    std::shared_ptr<const Texture> backgroundTexture;

private:
    void LateUpdate() override;

    const SceneObject& boardTransform_;
};

}  // namespace lumbrel
