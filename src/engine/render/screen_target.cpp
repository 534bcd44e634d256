#include "engine/render/screen_target.h"

#include <GLES3/gl3.h>

#include "engine/os/log.h"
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

// A copy of depth must be in the format of its original. Zero for one that has no copy.
GLenum WindowDepthFormat() {
    GLint depthBits = 0, stencilBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    struct Format {
        GLint depthBits, stencilBits;
        GLenum format;
    };
    constexpr Format kFormats[] = {{16, 0, GL_DEPTH_COMPONENT16},
                                   {24, 0, GL_DEPTH_COMPONENT24},
                                   {32, 0, GL_DEPTH_COMPONENT32F},
                                   {24, 8, GL_DEPTH24_STENCIL8},
                                   {32, 8, GL_DEPTH32F_STENCIL8}};
    for (const Format& format : kFormats) {
        if (format.depthBits == depthBits && format.stencilBits == stencilBits) return format.format;
    }
    return 0;
}

bool HasStencil(GLenum depthFormat) {
    return depthFormat == GL_DEPTH24_STENCIL8 || depthFormat == GL_DEPTH32F_STENCIL8;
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

std::shared_ptr<const Texture> ScreenTarget::CopyDepth(const Rect& pixels) {
    if (isDepthCopyBroken_) return nullptr;
    const GLuint scene = sceneFramebuffer();
    const GLenum format = scene ? GL_DEPTH_COMPONENT16 : WindowDepthFormat();
    const Vec2i size = Screen::size();
    const bool isNew = !depthCopy_ || depthCopy_->size() != size || format != depthCopyFormat_;
    if (isNew && format) {
        depthCopy_ = std::make_shared<DepthTexture>(size, format);
        depthCopyFormat_ = format;
    }

    // Copying costs much in software, so only what is asked for is copied.
    const Vec2i from = glm::clamp(Vec2i(glm::floor(pixels.min)), Vec2i(0), size);
    const Vec2i to = glm::clamp(Vec2i(glm::ceil(pixels.max)), from, size);
    if (format && to.x > from.x && to.y > from.y) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy_->framebuffer());
        glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    if (!format || (isNew && glGetError() != GL_NO_ERROR)) {
        Log::Warning("The depth of the scene cannot be copied; glows keep hard edges");
        isDepthCopyBroken_ = true;
        depthCopy_.reset();
    }
    return depthCopy_;
}

unsigned ScreenTarget::sceneFramebuffer() {
    if (Quality::samples() > 0) return multisampled_.framebuffer();
    return isOffscreen ? standIn_.framebuffer() : 0;
}

ScreenTarget::DepthTexture::DepthTexture(Vec2i size, unsigned format) : Texture(size, PixelFormat::Rgba8) {
    glBindTexture(GL_TEXTURE_2D, gpuName());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glFramebufferTexture2D(GL_FRAMEBUFFER,
                           HasStencil(format) ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                           GL_TEXTURE_2D, gpuName(), 0);
}

void ScreenTarget::DepthTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpuName());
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
