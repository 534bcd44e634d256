// All visual sets that levels and skins can name, and the textures made once from their gradients.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {

class VisualSetsCollectionSO {
public:
    explicit VisualSetsCollectionSO(std::vector<VisualSetSO> allSets) : sets(std::move(allSets)) {}

    const std::vector<VisualSetSO> sets;

    // Throws std::out_of_range when no set has the id.
    const VisualSetSO& Get(VisualSetId id) const;

    void GenerateTextures();

    // Both make the set's textures first if it has none yet. It need not be one of `sets`.
    const Sprite& GetBackgroundSprite(const VisualSetSO& set);
    const std::shared_ptr<const Texture>& GetParticlesTexture(const VisualSetSO& set);

private:
    struct CachedData {
        Sprite backgroundSprite;
        std::shared_ptr<const Texture> particlesTexture;
    };

    const CachedData& GenerateVisualSetCache(const VisualSetSO& set);
    const CachedData& Cached(const VisualSetSO& set);

    std::unordered_map<const VisualSetSO*, CachedData> cachedDataDict_;
};

}  // namespace lumbrel
