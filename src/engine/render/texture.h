// A picture to draw with, held by std::shared_ptr. It reaches the graphics card, and a file is decoded, only
// when it is first drawn. Shaders sample it premultiplied, and an Alpha8 texture as (a, a, a, a).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_object.h"

namespace lumbrel {

// Edges are always clamped.
struct TextureOptions {
    // For pictures that are drawn much smaller than they are.
    bool mipmaps = false;
    // Off, the nearest pixel is taken. That is much faster in software, and loses nothing at full size.
    bool isFiltered = true;
};

class Texture {
public:
    // Transparent all over.
    Texture(Vec2i size, PixelFormat format, TextureOptions options = {});
    explicit Texture(const Bitmap& bitmap, PixelFormat format = PixelFormat::Rgba8,
                     TextureOptions options = {});
    virtual ~Texture() = default;

    // A PNG under the assets, or at an absolute path. Those who ask for the same file share one texture.
    // Throws FileError.
    static std::shared_ptr<const Texture> Load(std::string_view asset, TextureOptions options = {});

    Vec2i size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    PixelFormat format() const { return format_; }
    // Known to have no see-through pixel.
    virtual bool isOpaque() const { return isOpaque_; }
    const TextureOptions& options() const { return options_; }
    // Known to give opaque white wherever it is sampled inside these texture coordinates, filtered or not,
    // when drawn no smaller than it is. Only a picture with see-through pixels keeps track of this, and
    // only from when it was last decoded whole.
    bool IsPlainWhite(const Rect& uv) const;

    // Replaces the part whose lower left corner is `origin`. The bytes are tight rows from the bottom up,
    // in the texture's format, with straight alpha. One with mipmaps is replaced only as a whole.
    void Update(Vec2i origin, Vec2i size, std::span<const std::uint8_t> bytes);

    // For the renderer: brings the card's copy up to date and binds it to a texture unit.
    virtual void Bind(int unit) const;

protected:
    unsigned gpuName() const { return gpu_.name(); }

private:
    struct Patch {
        Vec2i origin, size;
        std::vector<std::uint8_t> bytes;
    };

    void AddPatch(Vec2i origin, Vec2i size, std::vector<std::uint8_t> bytes) const;
    void FindPlainWhite(const Bitmap& bitmap) const;
    void Create() const;
    void Upload(Patch patch) const;
    int levels() const;

    const Vec2i size_;
    const PixelFormat format_;
    const TextureOptions options_;
    bool isOpaque_ = false;
    // Whether each texel is opaque white, row by row from the bottom; empty when that is not known.
    mutable std::vector<bool> plainWhite_;
    std::string file_;
    mutable std::vector<Patch> pending_;
    mutable GpuObject gpu_{GpuObject::Kind::Texture};
};

// A texture that a camera draws into. It has no depth buffer and no multisampling.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Vec2i size, TextureOptions options = {})
        : Texture(size, PixelFormat::Rgba8, options) {}

    bool isOpaque() const override { return true; }

    // For the renderer.
    void BindAsTarget();
    // The whole picture, stretched over these pixels of the bound target, which must have no samples. In
    // software a copy costs a fraction of drawing it. Nothing is copied, and false returned, from a texture
    // that has never been drawn into.
    bool CopyInto(Vec2i from, Vec2i to) const;

private:
    mutable GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
};

}  // namespace lumbrel
