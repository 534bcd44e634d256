#include "puzzle/visuals/background/background_moving.h"

#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/visuals/shader_params.h"

namespace lumbrel {
namespace {

// The share of the way to the top view at which the container has faded out.
constexpr float kFadedOutAt = 0.25f;

}  // namespace

void BackgroundMoving::Update() {
    const float tilt = BoardRotation::instance->xAxisAnglePercent();
    const float offset = maxNormalizedHeight * tilt;
    rectTransform().setAnchors({0, offset}, {1, offset + 1});
    mainGradient_.setLocalScale({1, 1 + std::abs(tilt), 1});
    if (tilt < 0) return;

    Shader::globals().Set(ShaderParams::gradientOffsetY, offset);
    alphaContainer_.alpha = 1 - Clamp01(tilt / kFadedOutAt);
}

}  // namespace lumbrel
