/*
 * Owns the texture that the background is drawn into and hands each visual set on to the layers.
 * Init makes the texture and prepares the layers, so it has to run before ApplyVisualSet. Update
 * compares the texture with the screen and the quality settings, and has it replaced when they
 * differ.
 */
#include "puzzle/visuals/background/background_controller.h"

#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "puzzle/visuals/background/background_fast_particles.h"
#include "puzzle/visuals/background/background_fog.h"
#include "puzzle/visuals/background/background_radial_gradients.h"
#include "puzzle/visuals/background/main_background_gradient.h"
#include "puzzle/visuals/shader_params.h"

namespace lumbrel {
namespace {

Vec2i WantedSize() {
    // At least one pixel a side, however large the divisor; 1080 by 1920 with a divisor of 4 gives
    // 270 by 480.
    return glm::max(Screen::size() / Quality::backdropDivisor(), 1);
}

TextureOptions WantedOptions() {
    return {.isFiltered = WantedSize() != Screen::size() && Quality::smoothsBackdrop()};
}

}  // namespace

void BackgroundController::Init() {
    MakeTexture();
    parts_.mainGradient.Init();
    parts_.fastParticles.Init();
    parts_.radialGradients.Init();
}

void BackgroundController::ApplyVisualSet(const VisualSetSO& set, bool immidiate) {
    parts_.mainGradient.ApplyVisualSet(set, immidiate);
    parts_.fastParticles.ApplyVisualSet(set);
    parts_.radialGradients.ApplyVisualSet(set);
    // The fog heights change at once, whatever `immidiate` says.
    parts_.fog.yFogStart = set.data.fogStart;
    parts_.fog.yFogEnd = set.data.fogEnd;
}

void BackgroundController::Show() {
    object().setActive(true);
}

void BackgroundController::Hide() {
    object().setActive(false);
}

void BackgroundController::Update() {
    if (!renderTexture_) return;
    if (renderTexture_->size() != WantedSize()
        || renderTexture_->options().isFiltered != WantedOptions().isFiltered)
        MakeTexture();
}

void BackgroundController::MakeTexture() {
    // The texture is replaced, not resized, so the camera, the image and the shader global must
    // all be pointed at the new one, or one of them would go on using the old.
    renderTexture_ = std::make_shared<RenderTexture>(WantedSize(), WantedOptions());
    parts_.backgroundCamera.targetTexture = renderTexture_;
    parts_.backgroundCamera.setEnabled(true);
    parts_.finalBackgroundImage.texture = renderTexture_;
    parts_.finalBackgroundImage.setEnabled(true);
    Shader::globals().Set(ShaderParams::backgroundTexture, renderTexture_);
}

}  // namespace lumbrel
