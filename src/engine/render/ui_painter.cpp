/*
 * Draws interface triangles given in screen pixels, scaling them to a target that may be smaller.
 * A clip is cut by the scissor rectangle, and rounded corners are left to a shader variant chosen
 * in MaterialFor. The opaque path first tries a plain copy and falls back to drawing. The mesh and
 * the rounded material are static and refilled from call to call, so a draw must be issued before
 * the next one is prepared.
 */
#include "engine/render/ui_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/os/screen.h"
#include "engine/render/draw_call.h"
#include "engine/render/texture.h"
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

    // A rounded clip takes the same variant with or without a texture.
    if (!clip || clip->cornerRadius <= 0) return texture ? textured : plain;
    const Vec2 half = clip->rect.size() / 2.0f;
    // Never more than half the shorter side. A clip of 100 by 40 with radius 30 gets radius 20,
    // and the half size passed on is (50, 20) - 20 = (30, 0).
    const float radius = std::min({clip->cornerRadius, half.x, half.y});
    rounded.Set(boxId, Vec4(clip->rect.center(), half - radius));
    rounded.Set(radiusId, radius);
    return rounded;
}

// Of the bound target, which may have fewer pixels than the screen.
Vec4 Viewport() {
    Vec4 viewport(0);
    // Writes four floats in a row: x, y, width and height.
    glGetFloatv(GL_VIEWPORT, &viewport.x);
    return viewport;
}

Vec2 ToTarget(Vec2 point, const Vec4& viewport) {
    // On a 1000 by 500 screen with a viewport of 500 by 250 at the origin, (200, 100) becomes
    // (100, 50).
    return Vec2(viewport.x, viewport.y) + point / Vec2(Screen::size()) * Vec2(viewport.z, viewport.w);
}

void Scissor(const Rect& rect) {
    const Vec4 viewport = Viewport();
    const auto toTarget = [&](Vec2 point) {
        const Vec2 at = ToTarget(glm::clamp(point, Vec2(0), Vec2(Screen::size())), viewport);
        return Vec2i(RoundToInt(at.x), RoundToInt(at.y));
    };
    // Both edges are rounded, rather than one edge and a size, so clips that share an edge also
    // meet in the target.
    const Vec2i min = toTarget(rect.min);
    // A negative size would be an OpenGL error; an inverted rectangle clips everything away
    // instead.
    const Vec2i size = glm::max(toTarget(rect.max) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

// A picture that a camera drew, shown whole and untinted on a rectangle of whole pixels, is the same copied
// as drawn. A copy cannot go into a target with samples.
bool CopyWhole(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices,
               const Texture* texture) {
    const auto* picture = dynamic_cast<const RenderTexture*>(texture);
    // The cast also gives null for a null texture, so untextured quads leave here.
    if (!picture || vertices.size() != 4 || indices.size() != 6) return false;
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const UIVertex& vertex : vertices) bounds = bounds.Including(vertex.position);
    const Vec4 viewport = Viewport();
    // Wholeness is judged in target pixels, since a whole screen pixel may fall between two of
    // them when the target is smaller.
    const Vec2 from = ToTarget(bounds.min, viewport), to = ToTarget(bounds.max, viewport);
    const auto isWhole = [](Vec2 point) { return point == glm::round(point); };
    const auto showsWhole = [&](const UIVertex& vertex) {
        const Vec2 corner = vertex.position;
        const bool isCorner = (corner.x == bounds.min.x || corner.x == bounds.max.x)
                              && (corner.y == bounds.min.y || corner.y == bounds.max.y);
        // The lower left must show (0, 0) and the upper right (1, 1), so a cropped or flipped
        // picture is drawn as triangles.
        return isCorner && vertex.uv == Vec2(corner.x == bounds.max.x, corner.y == bounds.max.y)
               && vertex.color == Color32{255, 255, 255, 255};
    };
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    // CopyInto comes last because it does the work. If it returns false, nothing was copied and
    // the caller draws as usual.
    return samples == 0 && isWhole(from) && isWhole(to) && bounds.width() > 0 && bounds.height() > 0
           && std::ranges::all_of(vertices, showsWhole) && picture->CopyInto(Vec2i(from), Vec2i(to));
}

void Draw(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices, const Texture* texture,
          const Material& material) {
    static Mesh mesh({{Attribute::Position, AttributeFormat::Float2},
                      {Attribute::TexCoord, AttributeFormat::Float2},
                      {Attribute::Color, AttributeFormat::Bytes4}});
    if (indices.empty()) return;

    mesh.SetVertices(vertices);
    mesh.SetIndices(indices);
    // Scales by 2 / size, then shifts by -1: on a screen 1000 wide, x = 0, 500 and 1000 become -1,
    // 0 and 1.
    const Mat4 screenToClip = PoseMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / Vec2(Screen::size()), 1));
    DrawCall(mesh, material, {Mat4(1), screenToClip, texture});
}

}  // namespace

void DrawUITriangles(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices,
                     const Texture* texture, const std::optional<UIClip>& clip) {
    if (clip) Scissor(clip->rect);
    Draw(vertices, indices, texture, MaterialFor(texture, clip));
    // Switched off again because the opaque path sets no scissor of its own, and one left on would
    // cut both its draws and its copies.
    if (clip) glDisable(GL_SCISSOR_TEST);
}

void DrawOpaqueUITriangles(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices,
                           const Texture* texture) {
    static const Material plain("interface_opaque");
    static const Material textured = Variant("interface_opaque", "TEXTURED");
    // Opacity is the caller's promise; it is not checked here.
    if (!CopyWhole(vertices, indices, texture)) Draw(vertices, indices, texture, texture ? textured : plain);
}

}  // namespace lumbrel
