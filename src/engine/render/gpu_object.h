// Owns one object of the graphics driver. It is made on first use, so its holder can exist without a context.
#pragma once

#include <utility>

namespace lumbrel {

class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuObject(Kind kind) : kind_(kind) {}
    GpuObject(GpuObject&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    GpuObject& operator=(GpuObject&&) = delete;
    ~GpuObject() { Release(); }

    bool exists() const { return name_ != 0; }
    unsigned name();
    void Release();

    // Kept by the window. Objects that outlive the context went with it.
    static inline bool isContextAlive = false;

private:
    const Kind kind_;
    unsigned name_ = 0;
};

}  // namespace lumbrel
