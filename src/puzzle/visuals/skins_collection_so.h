// All skins that the game has the data for.
#pragma once

#include <vector>

#include "puzzle/visuals/skin_so.h"

namespace lumbrel {

struct SkinsCollectionSO {
    static inline const SkinsCollectionSO* instance = nullptr;

    std::vector<SkinSO> skins;

    void Init() const { instance = this; }

    bool IsLoaded(SkinId id) const;

    // Logs an error and gives null when there is no such skin.
    const SkinSO* Get(SkinId id) const;
};

}  // namespace lumbrel
