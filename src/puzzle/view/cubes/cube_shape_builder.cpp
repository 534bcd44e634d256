/*
 * Turns loose polygons into an indexed triangle list in which the three corners of a triangle are
 * meant to share one face. Add sends a polygon on whole when its vertices agree on a face or the
 * shape has a top bevel, and otherwise has Clip cut out a part for each face. AddToFace splits
 * each part into triangles, and IndexOf finds or stores their vertices.
 */
#include "puzzle/view/cubes/cube_shape_builder.h"

#include "puzzle/view/cubes/cube_faces.h"

namespace lumbrel {
namespace {

using Vertex = CubeShapeBuilder::Vertex;
using Polygon = CubeShapeBuilder::Polygon;

constexpr float kTolerance = 1e-4f;

// A vertex on a border joins a face when its normal is bent that way in steps too small to see.
constexpr float kBendStep = 0.01f;
constexpr int kMostBends = 50;

// Rounding must not keep a flat face's normal from being an exact axis.
Vec3 Tidied(Vec3 normal) {
    // TextureNormal tests for an exact axis, so a nearly straight normal has to be snapped to one.
    normal = Normalized(normal);
    for (const Vec3 axis : CubeFaces::CubeNormals) {
        if (glm::distance(normal, axis) < kTolerance) return axis;
    }
    return normal;
}

// The part of the polygon that leans to `face` at least as much as to `rival`.
Polygon Clip(const Polygon& polygon, Vec3 face, Vec3 rival) {
    // Leaning is linear in position and normal, so the lead changes evenly along an edge as long
    // as cut normals are not normalized between clips.
    const auto lead = [&](const Vertex& v) {
        return glm::dot(CubeFaces::Leaning(v.position, v.normal), face - rival);
    };
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float a = lead(from), b = lead(to);
        if (a > -kTolerance) kept.push_back(from);
        // An end that lies on the border within the tolerance was kept already, so only a real
        // crossing adds a point. With leads 0.3 and -0.1, t is 0.3 / 0.4 = 0.75.
        if (std::min(a, b) <= -kTolerance && std::max(a, b) >= kTolerance) {
            const float t = a / (a - b);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.normal, to.normal, t)});
        }
    }
    return kept;
}

}  // namespace

void CubeShapeBuilder::Add(Polygon polygon) {
    for (Vertex& vertex : polygon) vertex.normal = Tidied(vertex.normal);

    const Vec3 first = FaceOf(polygon.front());
    if (std::ranges::all_of(polygon, [&](const Vertex& v) { return FaceOf(v) == first; })) {
        AddToFace(polygon, first);
    } else if (CubeFaces::HasTopBevel(type_)) {
        AddToFace(polygon, kUp);
    } else {
        for (const Vec3 face : CubeFaces::CubeNormals) {
            Polygon part = polygon;
            // Clipping a face against itself gives a lead of 0 everywhere and keeps the whole
            // part.
            for (const Vec3 rival : CubeFaces::CubeNormals) part = Clip(part, face, rival);
            AddToFace(part, face);
        }
    }
}

Vec3 CubeShapeBuilder::FaceOf(const Vertex& vertex) const {
    return CubeFaces::TextureNormal(vertex.position, vertex.normal, type_);
}

void CubeShapeBuilder::AddToFace(const Polygon& polygon, Vec3 face) {
    // A fan from the first vertex, which needs a convex polygon. A part clipped down to fewer than
    // three points adds nothing.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const Vertex &a = polygon[0], &b = polygon[i - 1], &c = polygon[i];
        const Vec3 clockwiseSide = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(clockwiseSide) < kTolerance * kTolerance) continue;
        const bool isClockwise = glm::dot(clockwiseSide, a.normal + b.normal + c.normal) > 0;
        indices_.insert(indices_.end(), {IndexOf(a, face), IndexOf(isClockwise ? b : c, face),
                                         IndexOf(isClockwise ? c : b, face)});
    }
}

std::uint32_t CubeShapeBuilder::IndexOf(Vertex vertex, Vec3 face) {
    vertex.normal = Tidied(vertex.normal);
    // The face is later worked out again from position and normal alone, so the stored normal must
    // itself lead to `face`.
    for (int bends = 0; bends < kMostBends && FaceOf(vertex) != face; ++bends)
        vertex.normal = Normalized(vertex.normal + face * kBendStep);

    // Vertices on a border are shared within a face but kept apart between faces, since each face
    // needs its own colour and picture.
    const auto same = std::ranges::find_if(vertices_, [&](const Vertex& other) {
        return std::abs(other.position.x - vertex.position.x) < kTolerance
               && glm::distance(other.position, vertex.position) < kTolerance
               && glm::distance(other.normal, vertex.normal) < kBendStep * 3 && FaceOf(other) == face;
    });
    const auto index = static_cast<std::uint32_t>(same - vertices_.begin());
    if (same == vertices_.end()) vertices_.push_back(vertex);
    return index;
}

}  // namespace lumbrel
