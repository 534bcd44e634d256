// The skins that the player has unlocked. All of them are free to use; the set is kept for saved games.
#pragma once

#include <span>
#include <vector>

#include "core/skin_id.h"

namespace lumbrel {

class SkinsProgress {
public:
    bool isSomeNewSkinUnlocked = false;

    bool IsUnlocked(SkinId) const { return true; }
    void Unlock(SkinId skin);
    void Unlock(std::span<const SkinId> skins);

    // In the order of unlocking.
    void CopyUnlockedTo(std::vector<SkinId>& skins) const { skins = unlockedSkins_; }

    bool areAllCanBought() const { return true; }
    int totalCanBuyNow() const { return 0; }
    int totalBought() const { return 22; }

private:
    std::vector<SkinId> unlockedSkins_{SkinId::Default};
};

}  // namespace lumbrel
