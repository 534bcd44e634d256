// The least that a frame can cost: a clear, one blended textured quad over the whole screen, and the resolve.
// It uses none of the engine, so that it stays the same yardstick however that changes.
#pragma once

namespace lumbrel {

// Needs a current context, which also frees what it makes.
class FloorFrame {
public:
    FloorFrame(int width, int height, int samples);

    // Returns when the picture is finished, with the switches that the engine keeps track of as they were.
    void Draw() const;

private:
    unsigned MakeFramebuffer(int samples) const;

    const int width_, height_;
    const unsigned finished_, drawn_;  // one and the same without multisampling
    const unsigned program_;
    unsigned texture_ = 0;
};

}  // namespace lumbrel
