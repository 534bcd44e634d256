// Holds the skin in use, and decides which looks and which visual set a level shows.
#pragma once

#include <functional>
#include <span>

#include "engine/scene/component.h"
#include "puzzle/visuals/skin_so.h"

namespace lumbrel {

class VisualSetsCollectionSO;

class SkinController final : public Component {
public:
    static inline SkinController* instance = nullptr;

    explicit SkinController(const VisualSetsCollectionSO& visualSets) : visualSets_(visualSets) {}

    // From 0 up, forces that entry of the skin's visual sets on every level.
    int debugTestVisualSetIndex = -1;

    // Has the gameplay flow show the skin that SetSkin has just made current.
    std::function<void()> applySkin;

    // Restores the saved skin. The settings and SkinsCollectionSO::instance must be ready.
    void Init();

    const SkinSO& currentSkin() const { return *currentSkin_; }
    // Shows the skin and saves the choice.
    void SetSkin(const SkinSO& skin);

    // False where the board's own colours and visual set are shown: in tutorials and on bonus levels.
    bool isSkinApplicableAtLevel() const;

    // Tower i of a board takes entry i modulo the count.
    std::span<const TowerColorsSO> GetTowersForVisualSet(const VisualSetSO& visualSet) const;

    // The set to show on the current level, whose board names `boardSet` (or Undefined).
    const VisualSetSO& GetVisualSetForLevel(VisualSetId boardSet) const;

private:
    const VisualSetsCollectionSO& visualSets_;
    const SkinSO* currentSkin_ = nullptr;
};

}  // namespace lumbrel
