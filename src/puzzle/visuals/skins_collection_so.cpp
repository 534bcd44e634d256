/*
 * Finds skins by id with a linear search; IsLoaded asks quietly, while Get logs an error for a
 * missing skin.
 */
#include "puzzle/visuals/skins_collection_so.h"

#include <algorithm>

#include "engine/os/log.h"

namespace lumbrel {

bool SkinsCollectionSO::IsLoaded(SkinId id) const {
    return std::ranges::find(skins, id, &SkinSO::id) != skins.end();
}

const SkinSO* SkinsCollectionSO::Get(SkinId id) const {
    const auto skin = std::ranges::find(skins, id, &SkinSO::id);
    // Points into the vector, so adding skins later can invalidate it.
    if (skin != skins.end()) return &*skin;
    Log::Error("Skin not found: {}", Name(id));
    return nullptr;
}

}  // namespace lumbrel
