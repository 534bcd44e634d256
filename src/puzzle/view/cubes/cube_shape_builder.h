// Collects the polygons of one cube shape into a mesh. A vertex takes its colour and picture from the face
// that it belongs to, so a triangle that spanned two faces would smear the strip between them; the builder
// cuts such polygons along the faces' borders.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/visuals/tower_colors_so.h"

namespace lumbrel {

class CubeShapeBuilder {
public:
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0};
    };
    using Polygon = std::vector<Vertex>;

    explicit CubeShapeBuilder(TowerColorsSO::MeshType type) : type_(type) {}

    // A convex polygon, wound either way: its normals tell which side is outside.
    void Add(Polygon polygon);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    Vec3 FaceOf(const Vertex& vertex) const;
    void AddToFace(const Polygon& polygon, Vec3 face);
    std::uint32_t IndexOf(Vertex vertex, Vec3 face);

    const TowerColorsSO::MeshType type_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace lumbrel
