// The background's field of particles, drawn as one mesh. The field is this graphic's rectangle, measured
// from its pivot.
#pragma once

#include "engine/ui/graphic.h"
#include "lib/anim/anim_player.h"
#include "lib/j_list.h"
#include "puzzle/visuals/background/fast_particle.h"

namespace lumbrel {

class VisualSetsCollectionSO;

class BackgroundFastParticles final : public Graphic {
public:
    static constexpr int indicesPerQuad = 6;
    static constexpr int vertsPerQuad = 4;
    static constexpr int initialCapacity = 200;

    // The glow layer is a sibling; each visual set says on which side of it the particles are drawn.
    BackgroundFastParticles(VisualSetsCollectionSO& visualSets, const SceneObject& radialGradientsLayer)
        : visualSets_(visualSets), radialGradientsLayer_(radialGradientsLayer) {}

    void Init();

    // The old particles fade out and the new ones in.
    void ApplyVisualSet(const VisualSetSO& set);

    const JList<FastParticle>& particles() const { return particles_; }

    void BuildMesh(UIMesh& mesh, float pixelsPerUnit) override;

private:
    void LateUpdate() override;
    void TakeNextVisualSet();
    void ResetParticles(const VisualSetData::ParticlesData& data);

    VisualSetsCollectionSO& visualSets_;
    const SceneObject& radialGradientsLayer_;
    JList<FastParticle> particles_{initialCapacity};
    const Texture* texture_ = nullptr;
    const VisualSetSO* visualSet_ = nullptr;
    const VisualSetSO* nextVisualSet_ = nullptr;
    AnimPlayer particlesChangingAnim_;
    float prevBoardAngle_ = 0;
    float particlesAlpha_ = 1;
};

}  // namespace lumbrel
