// What renderers draw with while a camera draws the 3D scene. Quads and ribbons that follow each other with
// one material and texture become one draw call.
#pragma once

#include <array>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace lumbrel {

class Camera;

class Painter {
public:
    // In world space.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color32 color;
    };

    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
    };

    void Begin(const Camera& camera);
    void End() { Flush(); }

    void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& objectToWorld);
    void DrawQuad(const std::array<Vertex, 4>& corners, const Material& material, const Texture& texture);

    // Draws the points added since the last ribbon, facing the camera. A vertex's uv is its distance from the
    // middle of the ribbon and half the ribbon's width, in pixels.
    void AddRibbonPoint(const RibbonPoint& point);
    void DrawRibbon(const Material& material, bool isLoop);

private:
    void JoinBatch(const Material& material, const Texture* texture);
    void AddQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void Flush();
    Vec3 SideOf(const RibbonPoint& from, const RibbonPoint& to) const;

    Mat4 worldToClip_{1};
    Vec3 viewDirection_ = kForward;
    float pixelSize_ = 1;  // world units

    const Material* material_ = nullptr;
    const Texture* texture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<RibbonPoint> ribbon_;
    Mesh batch_{{{Attribute::Position, AttributeFormat::Float3},
                 {Attribute::TexCoord, AttributeFormat::Float2},
                 {Attribute::Color, AttributeFormat::Bytes4}}};
};

}  // namespace lumbrel
