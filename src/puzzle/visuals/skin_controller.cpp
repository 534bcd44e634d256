/*
 * Keeps a pointer to the current skin and answers from it which towers and visual set to show.
 * Init must run before the other methods, which use that pointer unchecked. SetSkin replaces it,
 * has the change shown, and then saves it.
 */
#include "puzzle/visuals/skin_controller.h"

#include <algorithm>

#include "core/global_config.h"
#include "core/local_save.h"
#include "core/shared_data.h"
#include "engine/os/log.h"
#include "puzzle/visuals/skins_collection_so.h"
#include "puzzle/visuals/visual_sets_collection_so.h"

namespace lumbrel {

void SkinController::Init() {
    instance = this;
    const SkinsCollectionSO& skins = *SkinsCollectionSO::instance;
    const SkinId saved = LocalSave::currentSkin();
    // A saved skin may no longer be offered or loaded; either way the default one takes its place.
    const bool isOffered = std::ranges::count(GlobalConfig::AllSkins, saved) > 0;
    currentSkin_ = skins.Get(isOffered && skins.IsLoaded(saved) ? saved : SkinId::Default);
}

void SkinController::SetSkin(const SkinSO& skin) {
    // Set before the callback, which may ask for the current skin. Only the address is kept, so
    // the skin must outlive its use here.
    currentSkin_ = &skin;
    if (applySkin) applySkin();
    // Choosing the saved skin again shows it anew but writes nothing.
    if (LocalSave::currentSkin() == skin.id) return;
    LocalSave::setCurrentSkin(skin.id);
    // Kept at once, as every choice in the interface is, and not only at the next board or pause.
    LocalSave::Save();
}

bool SkinController::isSkinApplicableAtLevel() const {
    return !SharedData::isTutorial() && !SharedData::isBonusLevel()
           && SharedData::currentLevel.gameMode != GameMode::None;
}

std::span<const TowerColorsSO> SkinController::GetTowersForVisualSet(const VisualSetSO& visualSet) const {
    const auto& entries = currentSkin_->visualSets;
    // Sets are matched by address, so `visualSet` must be the collection's own object and not a
    // copy.
    const auto entry = std::ranges::find(entries, &visualSet, &SkinSO::VisualSet::visualSet);
    const bool hasOwnTowers = entry != entries.end() && entry->customTowersOrder && !entry->towers.empty();
    return hasOwnTowers ? entry->towers : currentSkin_->towers;
}

const VisualSetSO& SkinController::GetVisualSetForLevel(VisualSetId boardSet) const {
    // The board's set wins only if it names one and skins do not apply; otherwise the skin
    // decides.
    if (boardSet != VisualSetId::Undefined && !isSkinApplicableAtLevel()) return visualSets_.Get(boardSet);

    const auto& entries = currentSkin_->visualSets;
    if (entries.empty()) {
        Log::Error("No visual sets for skin: {}", Name(currentSkin_->id));
        return visualSets_.Get(VisualSetId::A0);
    }
    const int index =
        debugTestVisualSetIndex >= 0 ? debugTestVisualSetIndex : SharedData::currentLevel.levelNum;
    // The sets repeat: with 3 of them, level 7 takes entry 7 % 3 = 1.
    return *entries[index % entries.size()].visualSet;
}

}  // namespace lumbrel
