// Which of a cube's six faces a vertex of a shape belongs to, and where on that face's picture it lies.
#pragma once

#include "puzzle/view/cubes/cubes_collection_so.h"

namespace lumbrel::CubeFaces {

// The order settles ties.
inline constexpr Vec3 CubeNormals[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// Texture coordinates keep one part in so many away from the edges of a face.
inline constexpr float textureUnitSize = 100;

// On these shapes every surface that is not square to an axis takes the top face's picture.
bool HasTopBevel(TowerColorsSO::MeshType type);

// The way that a vertex on a curve leans. Its position outweighs its normal.
Vec3 Leaning(Vec3 position, Vec3 normal);

// One of CubeNormals.
Vec3 TextureNormal(Vec3 position, Vec3 normal, TowerColorsSO::MeshType type);

CubeMesh::Plane PlaneOf(Vec3 textureNormal);

// In squares of a skin strip: the sides lie in a row, in the order Back, Right, Forward, Left.
Vec2 BaseUV(Vec3 position, CubeMesh::Plane plane);

}  // namespace lumbrel::CubeFaces
