/*
 * Sets the driver's render state and issues draws and clears. They all pass through ApplyState,
 * which remembers the last state and skips the driver when nothing changes. That works only while
 * no other code touches blending, culling, or depth testing and writing.
 */
#include "engine/render/draw_call.h"

#include <GLES3/gl3.h>

#include <optional>

namespace lumbrel {
namespace {

void Switch(GLenum feature, bool isOn) {
    (isOn ? glEnable : glDisable)(feature);
}

void ApplyState(const RenderState& state) {
    static std::optional<RenderState> current;

    if (!current) {
        // The source colour is added unscaled, so shaders must output it already multiplied by
        // alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        glDisable(GL_DITHER);
    }
    if (current == state) return;
    current = state;
    Switch(GL_BLEND, state.blend);
    Switch(GL_CULL_FACE, state.cullBack);
    Switch(GL_DEPTH_TEST, state.depth != RenderState::Depth::Off);
    glDepthMask(state.depth == RenderState::Depth::Write);
}

}  // namespace

void DrawCall(const Mesh& mesh, const Material& material, const ShaderProgram::Inputs& inputs) {
    ApplyState(material.shader().state());
    material.shader().Program(material.keywords()).Use(material, inputs);
    mesh.Draw();
}

void ClearTarget(Color color) {
    // glClear obeys the depth mask: with writing off, the old depth would stay.
    ApplyState({.depth = RenderState::Depth::Write});
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearDepth() {
    ApplyState({.depth = RenderState::Depth::Write});
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace lumbrel
