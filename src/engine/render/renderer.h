// What a camera draws of the 3D scene. Renderers whose shader does not blend draw first, nearest first; the
// others follow by `sortingOrder` and, within one order, farthest first.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace lumbrel {

class Camera;
class Mesh;
class Painter;

class Renderer : public Component {
public:
    // Without one, nothing is drawn.
    std::shared_ptr<Material> material;
    int sortingOrder = 0;

    virtual void Draw(Painter& painter) const = 0;

    // What it may cover of the camera's picture, in pixels from the lower left; none when that is not known.
    virtual std::optional<Rect> PixelBounds(const Camera& camera) const;

protected:
    explicit Renderer(std::shared_ptr<Material> drawnWith) : material(std::move(drawnWith)) {}

    void OnEnable() override;
    void OnDisable() override;
};

class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> shown = nullptr,
                          std::shared_ptr<Material> drawnWith = nullptr)
        : Renderer(std::move(drawnWith)), mesh(std::move(shown)) {}

    std::shared_ptr<const Mesh> mesh;

    void Draw(Painter& painter) const override;
};

}  // namespace lumbrel
