// A tower look: how the cubes of one tower are shaped, coloured and textured.
#pragma once

#include <memory>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "puzzle/logic/look_ids.h"

namespace lumbrel {

class Texture;

// The four sides of a cube, or the four corners of its top or bottom face.
struct FaceColors {
    Color front, back, left, right;
};

struct TowerColorsSO {
    LUMBREL_NESTED_ENUM(MeshType, int, Undefined = -1, Default, ArcRounded, Arc, TopBevelSmall,
                        TopBevelMedium, TopBevelBig, CubeHole, SemisphereCuts, Cone, Cylinder, BevelA, Talia);

    // Undefined for the looks of a skin.
    TowerColorId id = TowerColorId::Undefined;

    MeshType topCubeMesh = MeshType::Default;
    MeshType middleCubeMesh = MeshType::Default;
    MeshType bottomCubeMesh = MeshType::Default;
    // Euler angles.
    Vec3 topCubeRotation{0};
    Vec3 middleCubeRotation{0};
    Vec3 bottomCubeRotation{0};
    // The cubes join into one column, with no gaps.
    bool solidMesh = false;

    // The share of its colour that a face shows in the shade, and what full light adds to that.
    Color emission;
    Color light;

    // The side faces by height: those toward -x, -z, +z and +x.
    Gradient frontLeftGradient;
    Gradient frontRightGradient;
    Gradient backLeftGradient;
    Gradient backRightGradient;

    FaceColors upperTopFace;
    FaceColors middleTopFace;
    FaceColors lowerBottomFace;
    FaceColors middleBottomFace;

    // The picture strip wrapped round the tower; null for a plain one.
    std::shared_ptr<const Texture> skinTexture;
    Color skinColor;
    Color skinEmission;
    Color skinLight;
};

}  // namespace lumbrel
