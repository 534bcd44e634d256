// A skin: looks for the towers of a board, and the visual sets that its levels take in turn.
#pragma once

#include <string>
#include <vector>

#include "core/skin_id.h"
#include "puzzle/visuals/tower_colors_so.h"

namespace lumbrel {

struct VisualSetSO;

struct SkinSO {
    struct VisualSet {
        const VisualSetSO* visualSet = nullptr;
        // With both, these looks replace the skin's own while the set is shown.
        bool customTowersOrder = false;
        std::vector<TowerColorsSO> towers;
    };

    SkinId id = SkinId::Undefined;
    // Tower i of a board takes entry i modulo the count.
    std::vector<TowerColorsSO> towers;
    std::vector<VisualSet> visualSets;
    // The name of the shop's sprite in the interface atlases.
    std::string icon;

    bool isValid() const { return !towers.empty() && !visualSets.empty(); }
};

}  // namespace lumbrel
