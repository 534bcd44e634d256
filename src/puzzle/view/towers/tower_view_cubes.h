// The stack of cubes that shows a tower, and the one material that they share. Every vertex has a main and
// a blend colour; a passing change of look writes the second and moves the blend factor.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "lib/scene_objects_pool.h"
#include "puzzle/view/cubes/cube_view.h"

namespace lumbrel {

class Shader;

// Add it to the tower's object, whose origin is the middle of the foot; the cubes become its children.
class TowerViewCubes final : public Component {
public:
    TowerViewCubes();

    // The look that gives the main colours. Call ApplyColors after changing it.
    const TowerColorsSO* towerColors = nullptr;

    void Init();

    const CubeView& cube(int floor) const { return (*cubes_)[floor]; }
    const Material& cubesMaterial() const { return *cubesMaterial_; }

    int totalCubes() const { return cubes_ ? cubes_->activeCount() : 0; }
    // At least one. Call ApplyColors afterwards.
    void SetTotalCubes(int floors);

    void ApplyColors();
    // From now on the tower fades into the fog.
    void SetFinalFigureMaterial();

    void SetSolidBlendColor(Color color, float emission);
    void SetBlendColors(const TowerColorsSO& look);

    // 0 shows the main colours and 1 the blend colours.
    float blendFactor() const { return blendFactor_; }
    void setBlendFactor(float factor);

    // Below 1 the tower takes on the background behind it.
    float pseudoOpacity() const;
    void setPseudoOpacity(float opacity);

private:
    void OnDestroy() override;

    void ApplyShapes();
    void ApplySkin();
    void Place(int floor, const TowerColorsSO& look);
    void FillCubes(const TowerColorsSO& look, bool changeBlendColor);

    std::optional<SceneObjectsPool<CubeView>> cubes_;
    const std::shared_ptr<Material> cubesMaterial_;
    const Shader& finalFigureShader_;  // found early, so that a missing file stops the start and not a win
    float blendFactor_ = 0;
};

}  // namespace lumbrel
