// Where drawing to the screen goes: the window, or a buffer in its place when nothing is shown. The 3D
// scene gets there by way of a multisampled buffer when the quality asks for one; the interface, whose
// pictures bring their own soft edges, goes straight there.
#pragma once

#include "engine/math/vector.h"
#include "engine/render/gpu_object.h"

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

private:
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

    unsigned colorFormat_ = 0;
    Buffers standIn_;
    Buffers multisampled_;
};

}  // namespace lumbrel
