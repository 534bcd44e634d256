/*
 * Swaps the particles while they are invisible and draws them as one quad each. ApplyVisualSet
 * only notes the set and plays the animation; a middle step, at zero alpha, calls
 * TakeNextVisualSet, which refills particles_. LateUpdate advances the animation and then the
 * particles, and BuildMesh multiplies particlesAlpha_ into the vertex colours.
 */
#include "puzzle/visuals/background/background_fast_particles.h"

#include "core/shared_consts.h"
#include "engine/render/shader.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/visuals/shader_params.h"
#include "puzzle/visuals/visual_sets_collection_so.h"

namespace lumbrel {
namespace {

constexpr float kFadeOutTime = SharedConsts::VisualSetChangingTime * 0.1f;
constexpr float kHiddenTime = 0.2f;
constexpr float kFadeInTime = SharedConsts::VisualSetChangingTime * 2;
constexpr float kFieldsPerDegree = 0.009f;  // of the board's turn
constexpr float kWidthAtSizeOne = 50;

constexpr Vec2 kQuadCorners[BackgroundFastParticles::vertsPerQuad] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
constexpr std::uint32_t kQuadIndices[BackgroundFastParticles::indicesPerQuad] = {0, 1, 2, 2, 3, 0};

}  // namespace

void BackgroundFastParticles::Init() {
    const auto setAlpha = [this](float alpha) { particlesAlpha_ = alpha; };
    particlesChangingAnim_.Add(Anims::FloatTween(1, 0, setAlpha).SetDuration(kFadeOutTime)
                               + Anims::Call([this] { TakeNextVisualSet(); }) + Anims::Pause(kHiddenTime)
                               + Anims::FloatTween(0, 1, setAlpha).SetDuration(kFadeInTime));
}

void BackgroundFastParticles::ApplyVisualSet(const VisualSetSO& set) {
    // Only a pointer is kept, so the set must outlive its use here. A second call before the swap
    // replaces the first set.
    nextVisualSet_ = &set;
    particlesChangingAnim_.Play();
}

void BackgroundFastParticles::TakeNextVisualSet() {
    if (!nextVisualSet_) return;
    visualSet_ = std::exchange(nextVisualSet_, nullptr);
    Shader::globals().Set(ShaderParams::particlesTexture, visualSets_.GetParticlesTexture(*visualSet_));
    ResetParticles(visualSet_->data.particles);
}

void BackgroundFastParticles::ResetParticles(const VisualSetData::ParticlesData& data) {
    const int glowsIndex = radialGradientsLayer_.siblingIndex();
    const bool isUnderGlows = object().siblingIndex() < glowsIndex;
    // Taking the glows' index works from both sides: the glows move over by one, down if the
    // particles were below them and up if above.
    if (isUnderGlows != data.underRadialGradients) object().setSiblingIndex(glowsIndex);

    particles_.setCount(data.numParticles);
    for (FastParticle& particle : particles_) particle.SetAllParameters(data);
    // The mesh has a single texture, so the sprites of one set must all lie in the first one's.
    if (particles_.count() > 0) texture_ = particles_[0].sprite().texture.get();
}

void BackgroundFastParticles::LateUpdate() {
    EngineAnimPlayer::Update(particlesChangingAnim_);
    if (!visualSet_) return;

    const float boardAngle = BoardRotation::instance->yAxisAngle();
    // DeltaAngle takes the short way round, so going from 350 to 10 degrees is a turn of 20 and a
    // shift of 0.18 of the field, not a leap back.
    const float turn = DeltaAngle(std::exchange(prevBoardAngle_, boardAngle), boardAngle);
    for (FastParticle& particle : particles_) particle.UpdateParticle({kFieldsPerDegree * turn, 0});
}

void BackgroundFastParticles::BuildMesh(UIMesh& mesh, float /*pixelsPerUnit*/) {
    mesh.texture = texture_;
    const Vec2 field = rectTransform().size();
    for (const FastParticle& particle : particles_) {
        const Sprite& sprite = particle.sprite();
        // The height follows the sprite's proportions: a 64 by 32 sprite at size 2 is 100 wide and
        // 50 high.
        const Vec2 size =
            Vec2(1, sprite.rect.height() / sprite.rect.width()) * (kWidthAtSizeOne * particle.size());
        const Vec2 right(std::cos(particle.angle() * kDegToRad), std::sin(particle.angle() * kDegToRad));
        const Vec2 up(-right.y, right.x);
        const Vec2 center = particle.position() * field;
        const Rect uv = sprite.uvRect();
        const Color tint = visualSet_->data.particlesGradient.Evaluate(particle.position().y);
        const Color32 bytes = ToBytes(tint.WithAlpha(particle.alpha() * particlesAlpha_));

        // Indices go in before the corners, while vertices.size() is still the number of this
        // quad's first vertex: with 8 vertices there, they are 8, 9, 10, 10, 11, 8.
        for (const std::uint32_t index : kQuadIndices) mesh.indices.push_back(mesh.vertices.size() + index);
        for (const Vec2 corner : kQuadCorners) {
            const Vec2 offset = (corner - 0.5f) * size;
            mesh.vertices.push_back({center + right * offset.x + up * offset.y, uv.PointAt(corner), bytes});
        }
    }
}

}  // namespace lumbrel
