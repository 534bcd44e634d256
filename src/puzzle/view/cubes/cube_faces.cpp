/*
 * Sorts the vertices of a shape among the cube's six faces and places them on the skin strip.
 * TextureNormal picks an axis, PlaneOf turns that axis into a face, and BaseUV measures the
 * position along that face's picture axes. The results depend on the arguments alone, so a vertex
 * gets the same face whenever it is asked about.
 */
#include "puzzle/view/cubes/cube_faces.h"

namespace lumbrel::CubeFaces {
namespace {

using MeshType = TowerColorsSO::MeshType;
using Plane = CubeMesh::Plane;

struct Face {
    Plane plane;
    Vec3 normal;
    // The picture's axes, and its column in the strip.
    Vec3 right, up;
    float column;
};

// The caps stay in column 0 because GetUV adds their column itself.
constexpr Face kFaces[] = {
    {Plane::Back, {0, 0, -1}, kRight, kUp, 0},      {Plane::Right, kRight, kForward, kUp, 1},
    {Plane::Forward, kForward, {-1, 0, 0}, kUp, 2}, {Plane::Left, {-1, 0, 0}, {0, 0, -1}, kUp, 3},
    {Plane::Up, kUp, kRight, kForward, 0},          {Plane::Down, {0, -1, 0}, kRight, {0, 0, -1}, 0},
};

float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

}  // namespace

bool HasTopBevel(MeshType type) {
    return type >= MeshType::TopBevelSmall && type <= MeshType::TopBevelBig;
}

Vec3 Leaning(Vec3 position, Vec3 normal) {
    return normal + 4.0f * position;
}

Vec3 TextureNormal(Vec3 position, Vec3 normal, MeshType type) {
    // A unit normal sums to 1 only on an exact axis; one that is off by rounding falls through to
    // the tests below.
    if (std::abs(normal.x) + std::abs(normal.y) + std::abs(normal.z) == 1) return normal;
    if (HasTopBevel(type)) return kUp;
    const Vec3 leaning = Normalized(Leaning(position, normal));
    return *std::ranges::min_element(CubeNormals, {},
                                     [&](Vec3 axis) { return SquaredDistance(axis, leaning); });
}

Plane PlaneOf(Vec3 textureNormal) {
    for (const Face& face : kFaces) {
        if (SquaredDistance(face.normal, textureNormal) < 1e-10f) return face.plane;
    }
    return Plane::Undefined;
}

Vec2 BaseUV(Vec3 position, Plane plane) {
    const Face& face =
        plane == Plane::Undefined ? kFaces[0] : *std::ranges::find(kFaces, plane, &Face::plane);
    // Pulls the edges inward: 0.5 becomes 0.5 - 0.01 + 0.5 = 0.99, and -0.5 becomes 0.01.
    const auto place = [&](Vec3 axis) {
        const float along = glm::dot(position, axis);
        return along - Sign(along) / textureUnitSize + 0.5f;
    };
    return {face.column + place(face.right), place(face.up)};
}

}  // namespace lumbrel::CubeFaces
