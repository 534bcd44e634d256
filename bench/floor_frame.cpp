/*
 * Draws a half-transparent grey texture over a cleared offscreen framebuffer with plain OpenGL ES
 * calls, and waits until the picture is done. The constructor makes the framebuffers, the shader
 * program and the texture, then draws once and reads a pixel back as a check. With multisampling
 * the quad goes into one framebuffer and is resolved into a second.
 */
#include "floor_frame.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lumbrel {
namespace {

// Needs no vertex buffer: vertices 0 to 3 give uv (0,0), (1,0), (0,1) and (1,1), which 2 * uv - 1
// stretches to the corners of clip space.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(2.0 * uv - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() {
    color = texture(picture, uv);
})";

constexpr std::uint8_t kHalfOpaqueGrey = 0x80;

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

// Gives what the setting was.
bool Switch(GLenum feature, bool isOn) {
    const bool wasOn = glIsEnabled(feature);
    (isOn ? glEnable : glDisable)(feature);
    return wasOn;
}

}  // namespace

// MakeFramebuffer reads width_ and height_, and drawn_ may copy finished_, so the members must
// stay declared in this order.
FloorFrame::FloorFrame(int width, int height, int samples)
    : width_(width),
      height_(height),
      finished_(MakeFramebuffer(0)),
      drawn_(samples > 0 ? MakeFramebuffer(samples) : finished_),
      program_(MakeProgram()) {
    const std::vector<std::uint8_t> pixels(4 * width * height, kHalfOpaqueGrey);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    Draw();
    std::uint8_t pixel[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, finished_);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Over the black clear, blending gives 128 + 0 * (1 - 128/255) = 128, the texture's own value.
    // A red of 0 means that only the clear arrived.
    if (pixel[0] != kHalfOpaqueGrey) throw std::runtime_error("The floor frame draws nothing");
}

void FloorFrame::Draw() const {
    const bool wasBlending = Switch(GL_BLEND, true), wasCulling = Switch(GL_CULL_FACE, false);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    if (drawn_ != finished_) {
        // Rebinds the draw target alone, so drawn_ is still the one read from, and the blit
        // resolves its samples. A resolve needs both rectangles to be equal.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, finished_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Waits for the graphics processor, so that a caller's timing covers the drawing and not just
    // the queuing of commands.
    glFinish();
    // Only these two switches are put back; the bindings, viewport, clear colour and blend
    // function stay as set above.
    Switch(GL_BLEND, wasBlending);
    Switch(GL_CULL_FACE, wasCulling);
}

GLuint FloorFrame::MakeFramebuffer(int samples) const {
    GLuint color = 0, framebuffer = 0;
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    return framebuffer;
}

}  // namespace lumbrel
