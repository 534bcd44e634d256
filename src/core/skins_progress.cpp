/*
 * Keeps the unlocked skins free of duplicates by a linear search, in order of first unlocking.
 */
#include "core/skins_progress.h"

#include <algorithm>

namespace lumbrel {

void SkinsProgress::Unlock(SkinId skin) {
    // A repeat leaves the new-skin flag as it was.
    if (std::ranges::find(unlockedSkins_, skin) != unlockedSkins_.end()) return;
    unlockedSkins_.push_back(skin);
    isSomeNewSkinUnlocked = true;
}

void SkinsProgress::Unlock(std::span<const SkinId> skins) {
    for (const SkinId skin : skins) Unlock(skin);
}

}  // namespace lumbrel
