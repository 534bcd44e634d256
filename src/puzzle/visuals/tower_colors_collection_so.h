// The catalogue of the looks that boards name by TowerColorId.
#pragma once

#include <vector>

#include "puzzle/visuals/tower_colors_so.h"

namespace lumbrel {

struct TowerColorsCollectionSO {
    std::vector<TowerColorsSO> towerColors;

    // Logs an error and gives null when there is no such look.
    const TowerColorsSO* Get(TowerColorId id) const;
};

}  // namespace lumbrel
