// Everything under assets/visuals, read when the component is made and shared for the life of its scene.
// Add it first, and hand its members to whatever draws. A missing or damaged file throws FileError.
#pragma once

#include "engine/scene/component.h"
#include "puzzle/view/cubes/cubes_collection_so.h"
#include "puzzle/visuals/skins_collection_so.h"
#include "puzzle/visuals/tower_colors_collection_so.h"
#include "puzzle/visuals/visual_sets_collection_so.h"

namespace lumbrel {

class VisualAssets final : public Component {
public:
    VisualAssets();

    const TowerColorsCollectionSO towerColors;
    VisualSetsCollectionSO visualSets;
    const VisualSetSO mainMenuVisualSet;
    const SkinsCollectionSO skins;
    CubesCollectionSO cubes;
};

}  // namespace lumbrel
