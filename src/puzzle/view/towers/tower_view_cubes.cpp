/*
 * Builds and paints the stack of cubes. Init creates the pool, SetTotalCubes chooses how many
 * cubes are active, and ApplyColors gives them meshes, the shared material and main colours from
 * towerColors. The blend methods fill the second set of colours, and the blend factor mixes the
 * two in the material. Colours live in each cube's mesh data, while emission, light and skin are
 * shared, so one tower has one skin.
 */
#include "puzzle/view/towers/tower_view_cubes.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "puzzle/visuals/shader_params.h"

namespace lumbrel {
namespace {

constexpr int cubesCapacity = 3;

// Shorter towers show only the foot of their look's gradients.
constexpr int kLeastGradientFloors = 4;

constexpr std::string_view kCubeShader = "cube";
constexpr std::string_view kFinalFigureShader = "final_figure";

CubeView& BuildCube(SceneObject& tower) {
    return tower.AddChild("Cube").Add<CubeView>();
}

}  // namespace

TowerViewCubes::TowerViewCubes()
    : cubesMaterial_(std::make_shared<Material>(kCubeShader)),
      finalFigureShader_(Shader::Find(kFinalFigureShader)) {
    // Opacity is kept only in the material, where the getter reads it back, so it needs a starting
    // value.
    setPseudoOpacity(1);
}

void TowerViewCubes::Init() {
    // A second call keeps the existing cubes, so a tower can be set up again.
    if (!cubes_) cubes_.emplace(cubesCapacity, BuildCube, object());
}

void TowerViewCubes::SetTotalCubes(int floors) {
    // Needs Init to have run. A count of 0 still leaves one cube.
    cubes_->setActiveCount(std::max(1, floors));
}

void TowerViewCubes::ApplyColors() {
    if (!towerColors) return;
    // Shapes come first, because the colours are then written into mesh data.
    ApplyShapes();
    for (CubeView& cube : *cubes_) cube.SetMaterial(cubesMaterial_);
    FillCubes(*towerColors, false);
    cubesMaterial_->Set(ShaderParams::emission, towerColors->emission);
    cubesMaterial_->Set(ShaderParams::light, towerColors->light);
    ApplySkin();
}

void TowerViewCubes::SetFinalFigureMaterial() {
    cubesMaterial_->setShader(finalFigureShader_);
    // Sets the look again with the new shader in place.
    ApplyColors();
}

void TowerViewCubes::SetSolidBlendColor(Color color, float emission) {
    if (!towerColors) return;
    for (int floor = 0; floor < totalCubes(); ++floor) {
        // The floor data is refreshed first, as the count may have changed since the last
        // painting.
        Place(floor, *towerColors);
        (*cubes_)[floor].UpdateMeshData(color);
    }
    // A tint glows evenly in all channels and takes no light, so it looks flat.
    cubesMaterial_->Set(ShaderParams::blendEmission, kWhite * emission);
    cubesMaterial_->Set(ShaderParams::blendLight, kBlack);
}

void TowerViewCubes::SetBlendColors(const TowerColorsSO& look) {
    // The flag sends these colours to the blend set and leaves the main ones as they are.
    FillCubes(look, true);
    cubesMaterial_->Set(ShaderParams::blendEmission, look.emission);
    cubesMaterial_->Set(ShaderParams::blendLight, look.light);
}

void TowerViewCubes::setBlendFactor(float factor) {
    blendFactor_ = Clamp01(factor);
    cubesMaterial_->Set(ShaderParams::blendFactor, blendFactor_);
}

float TowerViewCubes::pseudoOpacity() const {
    return cubesMaterial_->GetFloat(ShaderParams::opacity);
}

void TowerViewCubes::setPseudoOpacity(float opacity) {
    cubesMaterial_->Set(ShaderParams::opacity, opacity);
}

void TowerViewCubes::OnDestroy() {
    // The tower may be destroyed before Init created any cubes.
    if (!cubes_) return;
    for (CubeView& cube : *cubes_) cube.DestroyMesh();
}

// The only cube of a tower counts as its foot.
void TowerViewCubes::ApplyShapes() {
    const TowerColorsSO& look = *towerColors;
    for (int floor = 0; floor < totalCubes(); ++floor) {
        CubeView& cube = (*cubes_)[floor];
        if (floor == 0) {
            cube.SetMesh(CubesCollectionSO::Get(look.bottomCubeMesh), look.bottomCubeRotation);
        } else if (floor + 1 == totalCubes()) {
            cube.SetMesh(CubesCollectionSO::Get(look.topCubeMesh), look.topCubeRotation);
        } else {
            cube.SetMesh(CubesCollectionSO::Get(look.middleCubeMesh), look.middleCubeRotation);
        }
    }
}

void TowerViewCubes::ApplySkin() {
    const TowerColorsSO& look = *towerColors;
    // An Alpha8 texture serves as a mask and other formats as a coloured skin, so at most one
    // keyword is on.
    const bool isMask = look.skinTexture && look.skinTexture->format() == PixelFormat::Alpha8;
    cubesMaterial_->SetKeyword("SKINNED", look.skinTexture && !isMask);
    cubesMaterial_->SetKeyword("SKINNED_A8", isMask);
    // Returns only after both keywords are updated; otherwise a skin from an earlier look would
    // stay on.
    if (!look.skinTexture) return;
    cubesMaterial_->Set(ShaderParams::skinColor, look.skinColor);
    cubesMaterial_->Set(ShaderParams::skinEmission, look.skinEmission);
    cubesMaterial_->Set(ShaderParams::skinLight, look.skinLight);
    cubesMaterial_->Set(ShaderParams::skinTexture, look.skinTexture);
}

void TowerViewCubes::Place(int floor, const TowerColorsSO& look) {
    CubeView& cube = (*cubes_)[floor];
    cube.skinTexture = look.skinTexture.get();
    cube.floor = floor;
    cube.totalFloors = totalCubes();
    cube.isSolidMesh = look.solidMesh;
    // Comes after the floor is set, and FillCubes reads the resulting position.
    cube.UpdateTransform();
}

void TowerViewCubes::FillCubes(const TowerColorsSO& look, bool changeBlendColor) {
    for (int floor = 0; floor < totalCubes(); ++floor) {
        Place(floor, look);
        CubeView& cube = (*cubes_)[floor];
        // The divisor is at least 4, so a cube at local height 1.5 samples at 0.375 in a tower of
        // one, two or three cubes. Equal heights thus match in colour across such towers.
        const float t = cube.object().localPosition().y / std::max(kLeastGradientFloors, totalCubes());
        cube.sideColors = {.front = look.frontRightGradient.Evaluate(t),
                           .back = look.backLeftGradient.Evaluate(t),
                           .left = look.frontLeftGradient.Evaluate(t),
                           .right = look.backRightGradient.Evaluate(t)};
        // A single cube can be both upper and lower, so the two faces are chosen separately.
        cube.topFaceColors = cube.isUpper() ? look.upperTopFace : look.middleTopFace;
        cube.bottomFaceColors = cube.isLower() ? look.lowerBottomFace : look.middleBottomFace;
        cube.UpdateMeshData(changeBlendColor);
    }
}

}  // namespace lumbrel
