/*
 * Scales the fog's two heights about the board's own height and publishes them as shader globals.
 */
#include "puzzle/visuals/background/background_fog.h"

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
    // A scale of 0 makes the ends equal too, and the division by start - end would then fail.
    if (!backgroundTexture || start == end) return;

    const float base = 2 * (y + 2);
    ShaderProperties& globals = Shader::globals();
    globals.Set(ShaderParams::textureParamId, backgroundTexture);
    // With these, x * h + y is 0 at h = base + start and 1 at h = base + end.
    globals.Set(ShaderParams::fogHeight, Vec4(-1, base + start, 0, 0) / (start - end));
    globals.Set(ShaderParams::fogDirection, Vec4(boardTransform_.up(), 0));
}

}  // namespace lumbrel
