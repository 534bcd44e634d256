#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {
namespace {

std::shared_ptr<Material> SharedMaterial() {
    static const auto material = std::make_shared<Material>("sprite");
    return material;
}

}  // namespace

SpriteRenderer::SpriteRenderer(const Sprite* shown, Color tint)
    : Renderer(SharedMaterial()), sprite(shown), color(tint) {}

void SpriteRenderer::Draw(Painter& painter) const {
    const Color32 tint = ToBytes(color);
    if (!sprite || tint.a == 0) return;

    const Vec2 extent = size.value_or(sprite->size());
    const Rect uv = sprite->uvRect();
    const auto corner = [&](Vec2 fraction) {
        const Vec3 local((fraction - 0.5f) * extent, 0);
        return Painter::Vertex{object().TransformPoint(local), uv.PointAt(fraction), tint};
    };
    painter.DrawQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, *material,
                     *sprite->texture);
}

}  // namespace lumbrel
