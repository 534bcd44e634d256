// Sizes the camera's view to the screen, and records what part of the world that view covers.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace lumbrel {

class Camera;

class CameraFitter final : public Component {
public:
    // World units.
    struct Settings {
        float minSceneWidth = 8.58f;    // across a portrait screen
        float landscapeCameraSize = 6;  // half the height of a landscape one
    };

    CameraFitter(Camera& camera, Settings settings);

private:
    // Any change of the screen's size counts, and so any change of orientation.
    void Update() override { Fit(); }
    void Fit();

    Camera& camera_;
    const Settings settings_;
};

// On the plane z = 0.
class WorldSpaceBounds final : public Component {
public:
    explicit WorldSpaceBounds(const Camera& mainCamera) : mainCamera_(mainCamera) {}

    Vec2 min{0};
    Vec2 max{0};

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }

    // Measures now. After that it follows the screen by itself.
    void Init();

private:
    void Start() override { Init(); }
    void Update() override;

    const Camera& mainCamera_;
    Vec2i lastScreenSize_{0};
};

}  // namespace lumbrel
