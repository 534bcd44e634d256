#include "engine/render/ui_painter.h"

#include <GLES3/gl3.h>

#include "engine/os/screen.h"
#include "engine/render/draw_call.h"
#include "engine/ui/graphic.h"

namespace lumbrel {
namespace {

Material Variant(std::string_view shader, std::string_view keyword) {
    Material material(shader);
    material.SetKeyword(keyword, true);
    return material;
}

// Each case has the cheapest variant of the shader that can draw it.
const Material& MaterialFor(const Texture* texture, const std::optional<UIClip>& clip) {
    static const Material plain("interface");
    static const Material textured = Variant("interface", "TEXTURED");
    static Material rounded = Variant("interface", "ROUNDED_CLIP");
    static const PropertyId boxId("ClipBox"), radiusId("ClipRadius");

    if (!clip || clip->cornerRadius <= 0) return texture ? textured : plain;
    const Vec2 half = clip->rect.size() / 2.0f;
    const float radius = std::min({clip->cornerRadius, half.x, half.y});
    rounded.Set(boxId, Vec4(clip->rect.center(), half - radius));
    rounded.Set(radiusId, radius);
    return rounded;
}

// The target may have fewer pixels than the screen.
void Scissor(const Rect& rect) {
    Vec4 viewport(0);
    glGetFloatv(GL_VIEWPORT, &viewport.x);
    const auto toTarget = [&](Vec2 point) {
        const Vec2 fraction = point / Vec2(Screen::size());
        return Vec2i(RoundToInt(Clamp01(fraction.x) * viewport.z),
                     RoundToInt(Clamp01(fraction.y) * viewport.w));
    };
    const Vec2i min = toTarget(rect.min);
    const Vec2i size = glm::max(toTarget(rect.max) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

void Draw(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices, const Texture* texture,
          const Material& material) {
    static Mesh mesh({{Attribute::Position, AttributeFormat::Float2},
                      {Attribute::TexCoord, AttributeFormat::Float2},
                      {Attribute::Color, AttributeFormat::Bytes4}});
    if (indices.empty()) return;

    mesh.SetVertices(vertices);
    mesh.SetIndices(indices);
    const Mat4 screenToClip = PoseMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / Vec2(Screen::size()), 1));
    DrawCall(mesh, material, {Mat4(1), screenToClip, texture});
}

}  // namespace

void DrawUITriangles(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices,
                     const Texture* texture, const std::optional<UIClip>& clip) {
    if (clip) Scissor(clip->rect);
    Draw(vertices, indices, texture, MaterialFor(texture, clip));
    if (clip) glDisable(GL_SCISSOR_TEST);
}

void DrawOpaqueUITriangles(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices,
                           const Texture* texture) {
    static const Material plain("interface_opaque");
    static const Material textured = Variant("interface_opaque", "TEXTURED");
    Draw(vertices, indices, texture, texture ? textured : plain);
}

}  // namespace lumbrel
