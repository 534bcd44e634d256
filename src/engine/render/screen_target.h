// Where drawing to the screen goes: the window, or a buffer in its place when nothing is shown. The 3D
// scene gets there by way of a multisampled buffer when the quality asks for one; the interface, whose
// pictures bring their own soft edges, goes straight there.
#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/gpu_object.h"
#include "engine/render/texture.h"

namespace lumbrel {

class ScreenTarget {
public:
    // Kept by the window.
    static inline bool isOffscreen = false;

    // These follow the screen's size and the quality.
    void BindForScene();
    void BindFinal();

    // Brings the scene into the final picture.
    void Resolve();

    // A copy of the depth that the scene has so far, one value a pixel, 0 nearest and 1 farthest, within
    // `pixels`; the rest of it is left as it was. Drawing goes on into the scene. Null when the target's
    // depth cannot be copied.
    std::shared_ptr<const Texture> CopyDepth(const Rect& pixels);

private:
    // Its storage is made by the screen target, in the format of the depth that it copies.
    class DepthTexture final : public Texture {
    public:
        DepthTexture(Vec2i size, unsigned format);
        void Bind(int unit) const override;
        unsigned framebuffer() { return framebuffer_.name(); }

    private:
        GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
    };

    // Colour and depth.
    class Buffers {
    public:
        void Fit(Vec2i size, int samples, unsigned colorFormat);
        void Release();
        unsigned framebuffer() { return framebuffer_.name(); }

    private:
        Vec2i size_{0};
        int samples_ = 0;
        GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
        GpuObject color_{GpuObject::Kind::Renderbuffer};
        GpuObject depth_{GpuObject::Kind::Renderbuffer};
    };

    unsigned sceneFramebuffer();

    unsigned colorFormat_ = 0;
    Buffers standIn_;
    Buffers multisampled_;
    std::shared_ptr<DepthTexture> depthCopy_;
    unsigned depthCopyFormat_ = 0;
    bool isDepthCopyBroken_ = false;
};

}  // namespace lumbrel
