/*
 * Searches the looks in order, so the first with the id wins; the pointer goes into the vector and
 * lasts until that changes.
 */
#include "puzzle/visuals/tower_colors_collection_so.h"

#include <algorithm>

#include "engine/os/log.h"

namespace lumbrel {

const TowerColorsSO* TowerColorsCollectionSO::Get(TowerColorId id) const {
    const auto look = std::ranges::find(towerColors, id, &TowerColorsSO::id);
    if (look != towerColors.end()) return &*look;
    Log::Error("Can't find tower color: {}", Name(id));
    return nullptr;
}

}  // namespace lumbrel
