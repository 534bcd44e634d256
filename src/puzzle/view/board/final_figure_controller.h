// Holds the towers that a level's solved boards leave behind, layer on layer. The completion animations
// move its containers.
#pragma once

#include "engine/scene/scene_object.h"

namespace lumbrel {

struct VisualSetSO;

class FinalFigureController final : public Component {
public:
    // The root's local position at this moment is where the figure rests.
    FinalFigureController(SceneObject& root, SceneObject& upperLayer, SceneObject& otherLayers);

    SceneObject& towersCont;
    SceneObject& upperTowersCont;  // the layer on its way, or the towers that are shown alone
    SceneObject& otherTowersCont;
    const Vec3 defaultTowersPosition;

    const VisualSetSO* visualSet = nullptr;
    int numLayers = 0;

    void ApplyVisualSet(const VisualSetSO& set) { visualSet = &set; }
    void ApplySkinToTowers(const VisualSetSO& set);
    void Clear();
};

}  // namespace lumbrel
