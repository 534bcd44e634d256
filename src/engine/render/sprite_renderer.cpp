/*
 * Draws a sprite as a tinted quad and measures where it falls on the screen. Draw and PixelBounds
 * both start from Corners, so the bounds follow the same size override and object transform as the
 * picture. Nothing is cached between calls.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {
namespace {

std::shared_ptr<Material> SharedMaterial() {
    static const auto material = std::make_shared<Material>("sprite");
    return material;
}

// The corners' order in the quad that is drawn.
constexpr std::array<Vec2, 4> kCorners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

}  // namespace

SpriteRenderer::SpriteRenderer(const Sprite* shown, Color tint)
    : Renderer(SharedMaterial()), sprite(shown), color(tint) {}

void SpriteRenderer::Draw(Painter& painter) const {
    const Color32 tint = ToBytes(color);
    // Tested after conversion to bytes, so an alpha too small to survive that also draws nothing.
    if (!sprite || tint.a == 0) return;

    const std::array<Vec3, 4> corners = Corners();
    const Rect uv = sprite->uvRect();
    const auto vertex = [&](int i) { return Painter::Vertex{corners[i], uv.PointAt(kCorners[i]), tint}; };
    painter.DrawQuad({vertex(0), vertex(1), vertex(2), vertex(3)}, *material, *sprite->texture);
}

std::optional<Rect> SpriteRenderer::PixelBounds(const Camera& camera) const {
    if (!sprite || ToBytes(color).a == 0) return Rect();
    const std::array<Vec3, 4> corners = Corners();
    const Vec2 first = camera.WorldToScreenPoint(corners[0]);
    // Grown from a real corner, so that no point outside the quad widens the box.
    Rect bounds{first, first};
    for (const Vec3& corner : corners) bounds = bounds.Including(Vec2(camera.WorldToScreenPoint(corner)));
    return bounds;
}

std::array<Vec3, 4> SpriteRenderer::Corners() const {
    const Vec2 extent = size.value_or(sprite->size());
    std::array<Vec3, 4> corners;
    // Centres the unit square before scaling: an extent of (4, 2) puts the corners at x = -2 or 2
    // and y = -1 or 1.
    for (int i = 0; i < 4; ++i) corners[i] = object().TransformPoint(Vec3((kCorners[i] - 0.5f) * extent, 0));
    return corners;
}

}  // namespace lumbrel
