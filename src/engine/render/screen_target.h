// Where drawing to the screen goes: the window, or a buffer in its place when nothing is shown, by way of a
// multisampled buffer when the quality asks for one.
#pragma once

#include "engine/math/vector.h"
#include "engine/render/gpu_object.h"

namespace lumbrel {

class ScreenTarget {
public:
    // Kept by the window.
    static inline bool isOffscreen = false;

    // Follows the screen's size and the quality.
    void Bind();

    // Leaves the finished picture bound, for showing or reading.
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

    unsigned finalFramebuffer() { return isOffscreen ? standIn_.framebuffer() : 0; }

    unsigned colorFormat_ = 0;
    Buffers standIn_;
    Buffers multisampled_;
};

}  // namespace lumbrel
