/*
 * Dresses the stored towers in a visual set's looks, and brings the whole figure back to its empty
 * state at rest.
 */
#include "puzzle/view/board/final_figure_controller.h"

#include "lib/transform_extensions.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/towers/tower_view_color_tweens.h"
#include "puzzle/view/towers/tower_view_cubes.h"
#include "puzzle/visuals/skin_controller.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {

FinalFigureController::FinalFigureController(SceneObject& root, SceneObject& upperLayer,
                                             SceneObject& otherLayers)
    : towersCont(root),
      upperTowersCont(upperLayer),
      otherTowersCont(otherLayers),
      defaultTowersPosition(root.localPosition()) {
    // The resting position must be recorded before this, since Clear resets the root and then
    // reads it.
    Clear();
}

void FinalFigureController::ApplySkinToTowers(const VisualSetSO& set) {
    const auto looks = SkinController::instance->GetTowersForVisualSet(set);
    std::size_t index = 0;
    for (const SceneObject* child : otherTowersCont.children()) {
        TowerView& tower = *child->Get<TowerView>();
        // Looks are dealt out in turn: with three of them, the fourth tower gets the first again.
        // The list must not be empty, or the remainder would divide by zero.
        tower.ChangeMainColors(looks[index++ % looks.size()]);
        tower.cubes.SetFinalFigureMaterial();
        tower.colorTweens.PlayFinalFigureColorTween(set.data.finalFigureColor);
    }
}

void FinalFigureController::Clear() {
    numLayers = 0;
    otherTowersCont.DestroyChildren();
    upperTowersCont.DestroyChildren();
    for (SceneObject* container : {&towersCont, &upperTowersCont, &otherTowersCont})
        TransformExtensions::Reset(*container);
    // After the loop, because the reset covers the root's position too.
    towersCont.setLocalPosition(defaultTowersPosition);
}

}  // namespace lumbrel
