#include "puzzle/visuals/background_fog.h"

#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "puzzle/visuals/shader_params.h"

namespace lumbrel {

// Late, so that the fog is where the board is in this frame.
void BackgroundFog::LateUpdate() {
    const float y = boardTransform_.position().y;
    const float scale = boardTransform_.localScale().y;
    const float start = y + (yFogStart - y) * scale;
    const float end = y + (yFogEnd - y) * scale;
    if (!backgroundTexture || start == end) return;

    // From above the figure lies straight behind the board, where it would pass for tiles: the fog rises over
    // it.
    constexpr float kRiseWithTilt = 3.5f;  // cells, for a board on its edge
    const float tilt = std::max(-boardTransform_.up().z, 0.0f);
    const float base = 2 * (y + 2) + kRiseWithTilt * tilt * scale;
    ShaderProperties& globals = Shader::globals();
    globals.Set(ShaderParams::textureParamId, backgroundTexture);
    globals.Set(ShaderParams::fogHeight, Vec4(-1, base + start, 0, 0) / (start - end));
    globals.Set(ShaderParams::fogDirection, Vec4(boardTransform_.up(), 0));
}

}  // namespace lumbrel
