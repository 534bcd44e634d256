/*
 * Gives one cube its own mesh and fills it from the shared shape. SetMesh copies positions and
 * normals but uploads nothing; UpdateMeshData then works out colours and texture coordinates from
 * the public fields and sends the vertices to the mesh. The floor fields and isSolidMesh decide
 * the gaps, which UpdateTransform and the skin mapping both use, so after changing them call both
 * UpdateTransform and UpdateMeshData(bool).
 */
#include "puzzle/view/cubes/cube_view.h"

#include <span>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {
namespace {

// 12 + 12 + 4 + 4 + 8 bytes with no padding, to agree with the layout that the shape library gives
// its meshes.
static_assert(sizeof(CubeView::VertexData) == 40);

constexpr float kMargin = CubeView::TowerSizeMargin;
constexpr float kCubeSize = 1 - 2 * kMargin;

// What a cube leaves free at its two ends. The cubes of a solid tower meet each other.
struct Gaps {
    float below, above;
};

Gaps GapsOf(const CubeView& cube) {
    return {!cube.isSolidMesh || cube.isLower() ? kMargin : 0,
            !cube.isSolidMesh || cube.isUpper() ? kMargin : 0};
}

// The strip's rows of side pictures; one more row above them holds the caps.
int GetSkinFloors(const CubeView& cube) {
    // A strip 512 pixels high has 512 / 128 - 1 = 3 rows. The minimum of 1 also keeps the
    // divisions by the row count valid.
    return cube.skinTexture ? std::max(1, cube.skinTexture->height() / CubeView::SkinCubeSize - 1) : 1;
}

// In texture coordinates: where the cube's bottom and top edges lie in the strip, and the height of a row.
struct SkinUVs {
    float minY, maxY, rowHeight;
};

// The top floor takes the top side row. With 3 rows and 5 floors, floors 4, 3 and 2 take rows 2, 1
// and 0; floor 1 then takes row 0 mirrored and floor 0 row 1 mirrored.
SkinUVs GetSkinUVs(const CubeView& cube) {
    const int rows = GetSkinFloors(cube);
    const float height = 1.0f / (rows + 1);

    // A tower taller than the strip runs through it back and forth, so that neighbours always match.
    int row = rows + cube.floor - cube.totalFloors;
    bool isMirrored = false;
    if (row < 0) {
        const int beyond = -row - 1;
        isMirrored = beyond / rows % 2 == 0;
        row = isMirrored ? beyond % rows : rows - 1 - beyond % rows;
    }

    const Gaps gaps = GapsOf(cube);
    // The gaps trim the picture as they trim the cube: row 2 of 3 on a separate cube runs from
    // 2.05 / 4 = 0.5125 to 2.95 / 4 = 0.7375.
    const float low = (row + gaps.below) * height;
    const float high = (row + 1 - gaps.above) * height;
    return isMirrored ? SkinUVs{high, low, height} : SkinUVs{low, high, height};
}

Vec2 GetUV(const CubeView& cube, const SkinUVs& rows, Vec2 base, CubeMesh::Plane plane) {
    // The cap row has four squares: exposed top, covered top, exposed bottom, covered bottom.
    const auto cap = [&](int column) {
        return Vec2((base.x + column) * CubeView::SkinTextureInvWidth, Lerp(1 - rows.rowHeight, 1, base.y));
    };
    if (plane == CubeMesh::Plane::Up) return cap(cube.isUpper() ? 0 : 1);
    if (plane == CubeMesh::Plane::Down) return cap(cube.isLower() ? 2 : 3);
    return {base.x * CubeView::SkinTextureInvWidth, Lerp(rows.minY, rows.maxY, base.y)};
}

// The four colours sit at the corners: front at -x -z, right at +x -z, left at -x +z, back at +x
// +z.
Color BetweenCorners(const FaceColors& corners, Vec3 position) {
    const float tx = InverseLerp(-0.5f, 0.5f, position.x);
    const float tz = InverseLerp(-0.5f, 0.5f, position.z);
    return Lerp(Lerp(corners.front, corners.right, tx), Lerp(corners.left, corners.back, tx), tz);
}

Color ColorAt(const CubeView& cube, Vec3 position, CubeMesh::Plane plane, Color previous) {
    switch (plane) {
    case CubeMesh::Plane::Left:
        return cube.sideColors.left;
    case CubeMesh::Plane::Right:
        return cube.sideColors.right;
    case CubeMesh::Plane::Forward:
        return cube.sideColors.back;
    case CubeMesh::Plane::Back:
        return cube.sideColors.front;
    case CubeMesh::Plane::Up:
        return BetweenCorners(cube.topFaceColors, position);
    case CubeMesh::Plane::Down:
        return BetweenCorners(cube.bottomFaceColors, position);
    case CubeMesh::Plane::Undefined:
        break;
    }
    // A vertex without a face repeats the colour of the one before it, or white if it comes first.
    return previous;
}

}  // namespace

CubeView::CubeView() : renderer_(object().Add<MeshRenderer>()) {}

void CubeView::SetMesh(const CubeMesh& shape, Vec3 rotation) {
    object().setLocalRotation(Euler(rotation));
    // Shapes are compared by address and the pointer is kept, so the shape must outlive its use
    // here. The rotation is set first because the same shape may come back turned.
    if (&shape == meshPrototype_) return;

    meshPrototype_ = &shape;
    renderer_.mesh = mesh_ = std::make_shared<Mesh>(*shape.mesh);

    const std::size_t count = shape.positions.size();
    if (meshData_.vertices.size() < count) meshData_.vertices.resize(count);
    meshData_.verticesCount = static_cast<int>(count);
    for (std::size_t i = 0; i < count; ++i) {
        meshData_.vertices[i].position = shape.positions[i];
        meshData_.vertices[i].normal = shape.lightNormals[i];
    }
}

// A cell reaches from floor - 0.05 to floor + 0.95. A separate cube on floor 2 is 0.9 high with
// its centre at 2.45. In a taller solid tower the foot cube is 0.95 high, centred at 0.475, and
// ends at 0.95, just where the next begins.
void CubeView::UpdateTransform() {
    const Gaps gaps = GapsOf(*this);
    object().setLocalScale({kCubeSize, 1 - gaps.below - gaps.above, kCubeSize});
    object().setLocalPosition({0, floor + kCubeSize / 2 + (gaps.below - gaps.above) / 2, 0});
}

void CubeView::UpdateMeshData(bool changeBlendColor) {
    const SkinUVs rows = GetSkinUVs(*this);
    Color color = kWhite;
    for (int i = 0; i < meshData_.verticesCount; ++i) {
        VertexData& vertex = meshData_.vertices[i];
        const CubeMesh::Plane plane = meshPrototype_->planes[i];
        color = ColorAt(*this, vertex.position, plane, color);
        (changeBlendColor ? vertex.blendColor : vertex.mainColor) = ToBytes(color);
        vertex.texcoord = GetUV(*this, rows, meshPrototype_->uvs[i], plane);
    }
    Upload();
}

void CubeView::UpdateMeshData(Color solidBlendColor) {
    const Color32 bytes = ToBytes(solidBlendColor);
    // Main colours and texture coordinates keep their last values.
    for (int i = 0; i < meshData_.verticesCount; ++i) meshData_.vertices[i].blendColor = bytes;
    Upload();
}

void CubeView::SetMaterial(std::shared_ptr<Material> material) {
    renderer_.material = std::move(material);
}

void CubeView::DestroyMesh() {
    renderer_.mesh = mesh_ = nullptr;
    // Forgetting the shape lets SetMesh build it anew even if the same one is asked for, and the
    // zero count makes updates until then do nothing.
    meshPrototype_ = nullptr;
    meshData_.verticesCount = 0;
}

void CubeView::Upload() {
    // The buffer may be longer than the current shape, so only the part in use is sent.
    if (mesh_) mesh_->SetVertices(std::span(meshData_.vertices).first(meshData_.verticesCount));
}

}  // namespace lumbrel
