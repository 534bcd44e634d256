// Ribbons that face the camera: a line through given points, and the trail of a moving object. Both start
// with a material of their own, whose colour is theirs. A trail shows through what is in front of it.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"

namespace lumbrel {

class LineRenderer final : public Renderer {
public:
    LineRenderer();

    // In the object's space.
    std::vector<Vec3> positions;
    bool loop = false;
    // The width in world units; the object's scale does not change it.
    float widthMultiplier = 1;

    void Draw(Painter& painter) const override;
};

class TrailRenderer final : public Renderer {
public:
    TrailRenderer();

    // Seconds that a point of the trail lasts.
    float time = 0.5f;
    // World units that the object must move to leave a new point.
    float minVertexDistance = 0.05f;

    // The curve and the gradient run over the life of a point, 0..1. The width is in world units.
    float widthMultiplier = 1;
    Curve widthCurve{{{0, 1, -1}, {1, 0, -1}}};
    Gradient colorGradient;

    void Clear() { points_.clear(); }

    void Draw(Painter& painter) const override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    std::vector<Point> points_;  // oldest first
};

}  // namespace lumbrel
