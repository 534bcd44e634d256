// One cube of a tower. It works on its own copy of its shape: it takes its place in the stack, colours its
// vertices, and maps its rows of the skin strip onto its faces.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "puzzle/view/cubes/cubes_collection_so.h"

namespace lumbrel {

class Material;
class Mesh;
class MeshRenderer;

class CubeView final : public Component {
public:
    struct VertexData {
        Vec3 position{0};
        Vec3 normal{0};
        Color32 blendColor;
        Color32 mainColor;
        Vec2 texcoord{0};
    };

    struct MeshData {
        std::vector<VertexData> vertices;  // never shrinks
        int verticesCount = 0;
    };

    // The gap that a separate cube leaves on each side of its cell.
    static constexpr float TowerSizeMargin = 0.05f;
    static constexpr float SkinTextureInvWidth = 0.25f;
    static constexpr int SkinCubeSize = 128;  // pixels

    CubeView();

    int floor = 0;  // 0 at the foot
    int totalFloors = 1;
    bool isSolidMesh = false;
    const Texture* skinTexture = nullptr;
    FaceColors sideColors;
    FaceColors topFaceColors;
    FaceColors bottomFaceColors;

    bool isLower() const { return floor == 0; }
    bool isUpper() const { return floor + 1 == totalFloors; }

    const MeshData& meshData() const { return meshData_; }
    const CubeMesh* meshPrototype() const { return meshPrototype_; }

    // `rotation` is Euler angles.
    void SetMesh(const CubeMesh& shape, Vec3 rotation);
    void UpdateTransform();
    // Recomputes the texture coordinates, and either the blend colours or the main colours.
    void UpdateMeshData(bool changeBlendColor);
    void UpdateMeshData(Color solidBlendColor);
    void SetMaterial(std::shared_ptr<Material> material);
    void DestroyMesh();

private:
    void Upload();

    MeshRenderer& renderer_;
    std::shared_ptr<Mesh> mesh_;
    MeshData meshData_;
    const CubeMesh* meshPrototype_ = nullptr;
};

}  // namespace lumbrel
