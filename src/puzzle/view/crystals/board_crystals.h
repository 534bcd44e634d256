// The crystals that are still on the board. A tower collects one by settling on its cell or sweeping through
// it.
#pragma once

#include <memory>
#include <optional>

#include "lib/scene_objects_pool.h"
#include "puzzle/logic/board.h"
#include "puzzle/view/crystals/crystal_view.h"

namespace lumbrel {

class CrystalAnimation;
class Material;
struct VisualSetSO;

// What all crystals are drawn with.
struct CrystalMaterials {
    std::shared_ptr<Material> crystal;
    std::shared_ptr<Material> glow;
    std::shared_ptr<Material> blink;
    std::shared_ptr<Material> shard;  // of the flying particles

    void UpdateColors(const VisualSetSO& visualSet, float opacity) const;
};

// The views become children of its object.
class BoardCrystals final : public Component {
public:
    BoardCrystals(Template<CrystalView> crystal, CrystalMaterials materials,
                  CrystalAnimation& crystalAnimation)
        : crystalTemplate_(std::move(crystal)),
          materials_(std::move(materials)),
          crystalAnimation_(crystalAnimation) {}

    void Init();
    // In place of those it had.
    void AddCrystalsView(const Board& board);
    void Clear();
    int count() const { return crystals_ ? crystals_->activeCount() : 0; }

    void OnTowerStateChanged(const Tower& tower);

    void ApplyVisualSet(const VisualSetSO& visualSet);
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);

private:
    void OnCrystalTouchedByTower(CrystalView& crystal);
    void UpdateColors();

    const Template<CrystalView> crystalTemplate_;
    const CrystalMaterials materials_;
    CrystalAnimation& crystalAnimation_;
    std::optional<SceneObjectsPool<CrystalView>> crystals_;
    const VisualSetSO* visualSet_ = nullptr;
    float opacity_ = 1;
};

}  // namespace lumbrel
