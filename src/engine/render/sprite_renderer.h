// A sprite in the 3D scene. It lies in its object's xy plane, centred on the origin, and shows from both
// sides. Sprites that follow each other with one material and texture are drawn together.
#pragma once

#include <array>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace lumbrel {

class SpriteRenderer final : public Renderer {
public:
    // Its material is at first the one that all sprites share. `Material("sprite")` makes another, whose
    // colour tints every sprite that is given it.
    explicit SpriteRenderer(const Sprite* shown = nullptr, Color tint = kWhite);

    // Without one, nothing is drawn.
    const Sprite* sprite;
    Color color;

    // In the object's units, in place of the sprite's own size.
    std::optional<Vec2> size;

    float alpha() const { return color.a; }
    void setAlpha(float alpha) { color.a = alpha; }

    void Draw(Painter& painter) const override;
    std::optional<Rect> PixelBounds(const Camera& camera) const override;

private:
    // In world space, from the lower left, anticlockwise.
    std::array<Vec3, 4> Corners() const;
};

}  // namespace lumbrel
