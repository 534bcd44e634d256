// The library of the twelve cube shapes, with what every cube needs to know of each vertex worked out once.
#pragma once

#include <memory>
#include <vector>

#include "puzzle/visuals/tower_colors_so.h"

namespace lumbrel {

class Mesh;

// One shape, inside the unit cube round the origin. The lists have an entry a vertex.
struct CubeMesh {
    enum class Plane { Undefined, Left, Right, Forward, Back, Up, Down };

    // The triangles and the vertex layout, for each cube to copy and fill.
    std::shared_ptr<const Mesh> mesh;
    std::vector<Vec3> positions;
    std::vector<Vec3> lightNormals;
    // The axis along which the vertex is textured, and the face that this makes it part of.
    std::vector<Vec3> textureNormals;
    std::vector<Plane> planes;
    // In squares of a skin strip.
    std::vector<Vec2> uvs;
};

class CubesCollectionSO {
public:
    using MeshType = TowerColorsSO::MeshType;

    static inline const CubesCollectionSO* instance = nullptr;

    // Builds the library, unless that has been done.
    void Init();

    // The Default shape for a value that names none.
    static const CubeMesh& Get(MeshType type);

private:
    static inline std::vector<CubeMesh> meshes_;
};

}  // namespace lumbrel
