/*
 * Finds visual sets by id and keeps the textures made from their gradients in a map keyed by the
 * address of the set. A set passed in must therefore stay where it is while its entry is in use; a
 * copy counts as another set and gets textures of its own.
 */
#include "puzzle/visuals/visual_sets_collection_so.h"

#include <stdexcept>

#include "puzzle/visuals/background/gradient_texture_generator.h"

namespace lumbrel {

const VisualSetSO& VisualSetsCollectionSO::Get(VisualSetId id) const {
    for (const VisualSetSO& set : sets) {
        if (set.data.id == id) return set;
    }
    throw std::out_of_range("Visual set not found: " + std::string(Name(id)));
}

// Fills the cache ahead of first use. Another call makes all the textures again and replaces the
// entries.
void VisualSetsCollectionSO::GenerateTextures() {
    for (const VisualSetSO& set : sets) GenerateVisualSetCache(set);
}

const Sprite& VisualSetsCollectionSO::GetBackgroundSprite(const VisualSetSO& set) {
    return Cached(set).backgroundSprite;
}

const std::shared_ptr<const Texture>& VisualSetsCollectionSO::GetParticlesTexture(const VisualSetSO& set) {
    return Cached(set).particlesTexture;
}

const VisualSetsCollectionSO::CachedData& VisualSetsCollectionSO::GenerateVisualSetCache(
    const VisualSetSO& set) {
    // References to entries of an unordered_map survive later insertions, so the ones handed out
    // stay valid as more sets are added.
    return cachedDataDict_[&set] = {GradientTextureGenerator::GenerateSprite(set.data.mainBackgroundGradient),
                                    GradientTextureGenerator::Generate(set.data.particlesGradient)};
}

const VisualSetsCollectionSO::CachedData& VisualSetsCollectionSO::Cached(const VisualSetSO& set) {
    const auto entry = cachedDataDict_.find(&set);
    return entry != cachedDataDict_.end() ? entry->second : GenerateVisualSetCache(set);
}

}  // namespace lumbrel
