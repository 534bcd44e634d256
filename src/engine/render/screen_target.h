// Where drawing to the screen goes: the window, or a buffer in its place when nothing is shown. The 3D
// scene gets there by way of buffers of its own, of formats that the game chooses, multisampled when the
// quality asks for it; the interface, whose pictures bring their own soft edges, goes straight there.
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
    // `pixels`; the rest of it is left as it was. Drawing goes on into the scene. Null, for the rest of the
    // run, once a copy has failed.
    std::shared_ptr<const Texture> CopyDepth(const Rect& pixels);

private:
    // In the format of the scene's depth.
    class DepthTexture final : public Texture {
    public:
        explicit DepthTexture(Vec2i size);
        void Bind(int unit) const override;
        unsigned framebuffer() { return framebuffer_.name(); }

    private:
        GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
    };

    // Colour, and depth where asked: the stand-in for the window has none, as the window has none.
    class Buffers {
    public:
        void Fit(Vec2i size, int samples, unsigned colorFormat, bool hasDepth);
        unsigned framebuffer() { return framebuffer_.name(); }

    private:
        Vec2i size_{0};
        int samples_ = 0;
        GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
        GpuObject color_{GpuObject::Kind::Renderbuffer};
        GpuObject depth_{GpuObject::Kind::Renderbuffer};
    };

    unsigned colorFormat_ = 0;
    Buffers standIn_;
    Buffers scene_;
    std::shared_ptr<DepthTexture> depthCopy_;
    bool isDepthCopyBroken_ = false;
};

}  // namespace lumbrel
