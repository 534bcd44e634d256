/*
 * Animates the blend factor and opacity of a tower's cubes. Each colour effect first writes the
 * blend colours, then plays the factor towards them; a flash also returns to 0, while a tint or
 * unwrapping stays. The in and out players are shared between effects, so each effect stops or
 * retunes what the previous one left behind.
 */
#include "puzzle/view/towers/tower_view_color_tweens.h"

#include "lib/anim/anims.h"
#include "puzzle/view/towers/tower_view_cubes.h"

namespace lumbrel {
namespace {

// Seconds.
constexpr float kFlashTime = 0.01f;
constexpr float kBlendInTime = 0.4f;
constexpr float kBlendOutTime = 0.5f;
constexpr float kHideTime = 0.2f;

constexpr float kFlashEmission = 0.95f;
constexpr float kFinalFigureEmission = 0.8f;

}  // namespace

// The way in gets no duration here, because Flash and BlendIn each set one before playing it.
TowerViewColorTweens::TowerViewColorTweens(TowerViewCubes& material,
                                           std::function<const TowerColorsSO&()> mainColors)
    : material_(material),
      mainColors_(std::move(mainColors)),
      blendFactorInPlayer_(AnimExtensions::MakePlayer(BlendTo(1))),
      blendFactorOutPlayer_(
          AnimExtensions::MakePlayer(BlendTo(0).SetDuration(kBlendOutTime).SetEase(Easing::Linear))),
      blendFactorInOutPlayer_(Anim(blendFactorInPlayer_) + Anim(blendFactorOutPlayer_)),
      hideAnim_(Anims::FloatTween([this] { return material_.pseudoOpacity(); }, 0,
                                  [this](float opacity) { material_.setPseudoOpacity(opacity); })
                    .SetDuration(kHideTime)) {}

void TowerViewColorTweens::PlayOnCollideTween() {
    Flash(1);
}

void TowerViewColorTweens::PlayFinalTween() {
    // Stops halfway, so the tower's own colours stay visible through the white.
    Flash(0.5f);
}

void TowerViewColorTweens::PlayFinalFigureColorTween(Color color) {
    material_.SetSolidBlendColor(color, kFinalFigureEmission);
    BlendIn();
}

void TowerViewColorTweens::PlayWrapperToMainColorsTween() {
    material_.SetBlendColors(mainColors_());
    BlendIn();
}

void TowerViewColorTweens::PlayNormalColorTween() {
    // Otherwise both players could drive the same factor in opposite directions.
    blendFactorInPlayer_->Stop();
    blendFactorOutPlayer_->Play();
}

void TowerViewColorTweens::PlayHideTween() {
    hideAnim_.Play();
}

void TowerViewColorTweens::Update() {
    // The single players are steps of the combined one, so updating them as well would advance
    // them twice.
    if (blendFactorInOutPlayer_.isPlaying()) {
        EngineAnimPlayer::Update(blendFactorInOutPlayer_);
    } else {
        EngineAnimPlayer::Update(*blendFactorInPlayer_);
        EngineAnimPlayer::Update(*blendFactorOutPlayer_);
    }
    EngineAnimPlayer::Update(hideAnim_);
}

Anim TowerViewColorTweens::BlendTo(float factor) {
    return Anims::FloatTween([this] { return material_.blendFactor(); }, factor,
                             [this](float value) { material_.setBlendFactor(value); });
}

void TowerViewColorTweens::Flash(float strength) {
    material_.SetSolidBlendColor(kWhite, kFlashEmission);
    // Changes the shared step that the combined player runs: 0.01 seconds up to strength, then 0.5
    // back to 0.
    blendFactorInPlayer_->currentAnim().SetDuration(kFlashTime).SetEndValue(strength);
    blendFactorInOutPlayer_.Play();
}

void TowerViewColorTweens::BlendIn() {
    // A flash that has only just begun would go on to fade the new colours out again.
    blendFactorInOutPlayer_.Stop();
    blendFactorOutPlayer_->Stop();
    // Replaces what a flash may have left, such as 0.01 seconds and an end value of 0.5.
    blendFactorInPlayer_->currentAnim().SetDuration(kBlendInTime).SetEndValue(1.0f);
    blendFactorInPlayer_->Play();
}

}  // namespace lumbrel
