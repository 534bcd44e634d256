#include "engine/render/screen_target.h"

#include <GLES3/gl3.h>

#include "engine/os/screen.h"
#include "engine/render/quality.h"

namespace lumbrel {
namespace {

// Samples can be resolved only into a buffer of their own format.
GLenum WindowColorFormat() {
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

void Bind(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Screen::width(), Screen::height());
}

}  // namespace

void ScreenTarget::BindForScene() {
    if (Quality::samples() == 0) {
        multisampled_.Release();
        return BindFinal();
    }
    if (!colorFormat_) colorFormat_ = isOffscreen ? GL_RGBA8 : WindowColorFormat();
    multisampled_.Fit(Screen::size(), Quality::samples(), colorFormat_);
    Bind(multisampled_.framebuffer());
}

void ScreenTarget::BindFinal() {
    if (isOffscreen) standIn_.Fit(Screen::size(), 0, GL_RGBA8);
    Bind(isOffscreen ? standIn_.framebuffer() : 0);
}

void ScreenTarget::Resolve() {
    if (Quality::samples() == 0) return;
    const Vec2i size = Screen::size();
    BindFinal();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void ScreenTarget::Buffers::Fit(Vec2i size, int samples, unsigned colorFormat) {
    if (framebuffer_.exists() && size == size_ && samples == samples_) return;
    size_ = size;
    samples_ = samples;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
    };
    attach(color_, colorFormat, GL_COLOR_ATTACHMENT0);
    // Orthographic depth is spread evenly, so 16 bits tell hundredths of a cube apart.
    attach(depth_, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
}

void ScreenTarget::Buffers::Release() {
    for (GpuObject* object : {&framebuffer_, &color_, &depth_}) object->Release();
}

}  // namespace lumbrel
