/*
 * Builds each cube shape once and hands it out by type. Init runs MakeShape for every type value
 * in order, which models the shape and records the face and picture place of each vertex; Get then
 * only looks up a slot. The shapes are shared by the whole program, so Init must come before the
 * first Get.
 */
#include "puzzle/view/cubes/cubes_collection_so.h"

#include "engine/render/mesh.h"
#include "puzzle/view/cubes/cube_faces.h"
#include "puzzle/view/cubes/cube_shapes.h"

namespace lumbrel {
namespace {

// The members of CubeView::VertexData. The blend colour rides in the tangent.
VertexLayout CubeLayout() {
    // Order and formats must follow VertexData member by member, because its bytes are uploaded as
    // they are.
    return {{Attribute::Position, AttributeFormat::Float3},
            {Attribute::Normal, AttributeFormat::Float3},
            {Attribute::Tangent, AttributeFormat::Bytes4},
            {Attribute::Color, AttributeFormat::Bytes4},
            {Attribute::TexCoord, AttributeFormat::Float2}};
}

CubeMesh MakeShape(TowerColorsSO::MeshType type) {
    const CubeShapeBuilder model = ModelCubeShape(type);
    const auto mesh = std::make_shared<Mesh>(CubeLayout());
    mesh->SetIndices(model.indices());

    CubeMesh shape;
    shape.mesh = mesh;
    // The lists grow together, so one index names the same vertex in all of them and in the
    // triangles.
    for (const auto& [position, normal] : model.vertices()) {
        shape.positions.push_back(position);
        shape.lightNormals.push_back(normal);
        shape.textureNormals.push_back(CubeFaces::TextureNormal(position, normal, type));
        shape.planes.push_back(CubeFaces::PlaneOf(shape.textureNormals.back()));
        shape.uvs.push_back(CubeFaces::BaseUV(position, shape.planes.back()));
    }
    return shape;
}

}  // namespace

void CubesCollectionSO::Init() {
    if (instance) return;
    instance = this;
    // Starting at 0 without a break makes the slot equal to the type's value.
    for (int type = 0; type <= EnumHelper<MeshType>::MaxValue(); ++type)
        meshes_.push_back(MakeShape(static_cast<MeshType>(type)));
}

const CubeMesh& CubesCollectionSO::Get(MeshType type) {
    // A negative value turns into a huge one here, so it too falls back to slot 0.
    const auto slot = static_cast<std::size_t>(type);
    return meshes_.at(slot < meshes_.size() ? slot : 0);
}

}  // namespace lumbrel
