#include "engine/render/screen_target.h"

#include <GLES3/gl3.h>

#include "engine/os/log.h"
#include "engine/os/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"

namespace lumbrel {
namespace {

// Orthographic depth is spread evenly, so 16 bits tell hundredths of a cube apart. The scene's depth and its
// copy share the format, as a copy needs.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT16;

// Samples can be resolved only into a buffer of their own format.
GLenum WindowColorFormat() {
    // GL_ALPHA_BITS describes the bound framebuffer, so the window's own, 0, has to be bound for
    // the question.
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

void Bind(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of a framebuffer's state, so it is set with each bind.
    glViewport(0, 0, Screen::width(), Screen::height());
}

}  // namespace

void ScreenTarget::BindForScene() {
    // Chosen once and then kept, which Fit relies on: it does not compare formats.
    if (!colorFormat_) colorFormat_ = isOffscreen ? GL_RGBA8 : WindowColorFormat();
    scene_.Fit(Screen::size(), Quality::samples(), colorFormat_, true);
    Bind(scene_.framebuffer());
}

void ScreenTarget::BindFinal() {
    if (isOffscreen) standIn_.Fit(Screen::size(), 0, GL_RGBA8, false);
    Bind(isOffscreen ? standIn_.framebuffer() : 0);
}

void ScreenTarget::Resolve() {
    const Vec2i size = Screen::size();
    BindFinal();
    // BindFinal bound the target for both reading and drawing; only the reading side is changed
    // here. Multisampled buffers can be resolved only between equal rectangles.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::shared_ptr<const Texture> ScreenTarget::CopyDepth(const Rect& pixels) {
    if (isDepthCopyBroken_) return nullptr;
    // What went wrong before is no fault of the copy's.
    Graphics::ReportErrors();

    const Vec2i size = Screen::size();
    if (!depthCopy_ || depthCopy_->size() != size) depthCopy_ = std::make_shared<DepthTexture>(size);
    // Copying costs much in software, so only what is asked for is copied.
    const Vec2i from = glm::clamp(Vec2i(glm::floor(pixels.min)), Vec2i(0), size);
    const Vec2i to = glm::clamp(Vec2i(glm::ceil(pixels.max)), from, size);
    if (to.x > from.x && to.y > from.y) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy_->framebuffer());
        glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    // Both the blit and the making of a new DepthTexture change the bound framebuffer, so the
    // scene's is bound again even when nothing was copied.
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer());
    if (Graphics::TakeError()) {
        Log::Warning("The depth of the scene cannot be copied; glows keep hard edges");
        isDepthCopyBroken_ = true;
        depthCopy_.reset();
    }
    return depthCopy_;
}

// Gives the texture depth storage and a framebuffer with no colour, used only as the target of the
// blit. Depth that is sampled as plain values cannot be filtered linearly, hence GL_NEAREST. The
// framebuffer is left bound, and CopyDepth puts the scene's back.
ScreenTarget::DepthTexture::DepthTexture(Vec2i size) : Texture(size, PixelFormat::Rgba8) {
    glBindTexture(GL_TEXTURE_2D, gpuName());
    glTexStorage2D(GL_TEXTURE_2D, 1, kDepthFormat, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, gpuName(), 0);
}

void ScreenTarget::DepthTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpuName());
}

void ScreenTarget::Buffers::Fit(Vec2i size, int samples, unsigned colorFormat, bool hasDepth) {
    // Storage is made anew only when size or samples change; the caller must pass the same format
    // and hasDepth each time.
    if (framebuffer_.exists() && size == size_ && samples == samples_) return;
    size_ = size;
    samples_ = samples;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
        // Colour and depth get the same number of samples, as a framebuffer needs to be complete.
        // Zero samples give ordinary storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
    };
    attach(color_, colorFormat, GL_COLOR_ATTACHMENT0);
    if (hasDepth) attach(depth_, kDepthFormat, GL_DEPTH_ATTACHMENT);
}

}  // namespace lumbrel
