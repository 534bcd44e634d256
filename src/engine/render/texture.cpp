/*
 * Keeps pixels in memory as a queue of patches until a texture is bound, then sends them to the
 * card. Load reads just a PNG's header; the first Bind calls Create, which decodes the file,
 * allocates storage and queues the picture, and Bind then uploads the queue in order. Patches are
 * premultiplied as they are queued, not at upload. The queue, the white map and the card's object
 * are mutable because all this happens behind const methods.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <map>

#include "engine/os/storage/files.h"
#include "engine/render/mipmap.h"
#include "engine/render/quality.h"

namespace lumbrel {
namespace {

int BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Alpha8 ? 1 : 4;
}

Bytes PixelBytes(const Bitmap& bitmap, PixelFormat format) {
    const std::span<const Color32> pixels = bitmap.pixels();
    Bytes bytes(pixels.size() * BytesPerPixel(format));
    if (format == PixelFormat::Alpha8) {
        // Only the alpha survives in this format; the colour is dropped.
        std::ranges::transform(pixels, bytes.begin(), &Color32::a);
    } else {
        std::memcpy(bytes.data(), pixels.data(), bytes.size());
    }
    return bytes;
}

// Filtering straight alpha would mix the colour of invisible pixels into the visible ones.
void Premultiply(Bytes& rgba) {
    for (std::uint8_t *pixel = rgba.data(), *const end = pixel + rgba.size(); pixel != end; pixel += 4) {
        // Full alpha would leave the colour as it is.
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 becomes 101, where plain
        // division would give 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

}  // namespace

// A side is at least 1, since OpenGL refuses storage of size zero.
Texture::Texture(Vec2i size, PixelFormat format, TextureOptions options)
    : size_(glm::max(size, 1)), format_(format), options_(options) {}

Texture::Texture(const Bitmap& bitmap, PixelFormat format, TextureOptions options)
    : Texture(bitmap.size(), format, options) {
    // Must be settled before AddPatch, which skips premultiplying when the texture is opaque.
    isOpaque_ = std::ranges::all_of(bitmap.pixels(), [](Color32 pixel) { return pixel.a == 255; });
    FindPlainWhite(bitmap);
    AddPatch({0, 0}, bitmap.size(), PixelBytes(bitmap, format));
}

void Texture::FindPlainWhite(const Bitmap& bitmap) const {
    // An opaque picture is seldom sliced, and may be large.
    plainWhite_.clear();
    const std::span<const Color32> pixels = bitmap.pixels();
    const auto isSeeThrough = [](Color32 pixel) { return pixel.a < 255; };
    // Leaves the map empty, which IsPlainWhite takes as "not known" and answers with false.
    if (format_ != PixelFormat::Rgba8 || std::ranges::none_of(pixels, isSeeThrough)) return;
    plainWhite_.assign(pixels.size(), false);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == Color32{255, 255, 255, 255}) plainWhite_[i] = true;
    }
}

bool Texture::IsPlainWhite(const Rect& uv) const {
    if (plainWhite_.empty()) return false;
    // A filtered sample mixes the four texels whose centres surround it; edges are clamped.
    const Vec2 from = uv.min * Vec2(size_) - 0.5f, to = uv.max * Vec2(size_) - 0.5f;
    // With 8 texels across and u from 0.25 to 0.75, the samples span 1.5 to 5.5, so texels 1 to 6
    // must all be white.
    const Vec2i low = glm::clamp(Vec2i(glm::floor(from)), Vec2i(0), size_ - 1);
    const Vec2i high = glm::clamp(Vec2i(glm::floor(to)) + 1, Vec2i(0), size_ - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (!plainWhite_[y * size_.x + x]) return false;
        }
    }
    return true;
}

std::shared_ptr<const Texture> Texture::Load(std::string_view asset, TextureOptions options) {
    // Weak pointers let a texture go when its last user does; a later request then makes it anew.
    // Mipmaps are part of the key because they decide how the storage is laid out.
    static std::map<std::pair<std::string, bool>, std::weak_ptr<const Texture>> loaded;

    const std::string file = Files::Asset(asset);
    auto& entry = loaded[{file, options.mipmaps}];
    if (auto shared = entry.lock()) return shared;

    const Bitmap::Header header = Bitmap::ReadPngHeader(file);
    const auto texture = std::make_shared<Texture>(header.size, header.format, options);
    texture->file_ = file;
    entry = texture;
    return texture;
}

void Texture::Update(Vec2i origin, Vec2i size, ByteView bytes) {
    const Vec2i end = origin + size;
    // Negative values are ruled out first. A part cannot replace a mipmapped picture, because
    // Upload derives the smaller levels from the patch alone.
    if (std::min({origin.x, origin.y, size.x, size.y}) < 0 || end.x > size_.x || end.y > size_.y
        || std::ssize(bytes) != size.x * size.y * BytesPerPixel(format_)
        || (options_.mipmaps && size != size_)) {
        throw std::invalid_argument("A texture update does not fit its texture");
    }
    // The new bytes are not scanned, so neither opacity nor whiteness can be vouched for any
    // longer. This also makes AddPatch premultiply them.
    isOpaque_ = false;
    plainWhite_.clear();
    // A whole replacement hides whatever was still waiting.
    if (size == size_) pending_.clear();
    AddPatch(origin, size, Bytes(bytes.begin(), bytes.end()));
}

void Texture::AddPatch(Vec2i origin, Vec2i size, Bytes bytes) const {
    if (format_ == PixelFormat::Rgba8 && !isOpaque_) Premultiply(bytes);
    pending_.push_back({origin, size, std::move(bytes)});
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!gpu_.exists()) Create();
    glBindTexture(GL_TEXTURE_2D, gpu_.name());
    if (options_.mipmaps) {
        // Set at each bind, so that a change of the quality setting reaches textures that already
        // exist.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        Quality::blendsMipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    }
    // The queue is emptied as it is taken, so no patch is sent twice. Later patches overwrite
    // earlier ones where they overlap.
    for (Patch& patch : std::exchange(pending_, {})) Upload(std::move(patch));
}

void Texture::Upload(Patch patch) const {
    // Rows are tight. The default alignment of 4 would misread an Alpha8 patch whose width is not
    // a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; level < levels(); ++level) {
        if (level > 0) {
            patch.bytes = NextMipmap(patch.bytes, patch.size, BytesPerPixel(format_));
            patch.size = NextMipmapSize(patch.size);
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.origin.x, patch.origin.y, patch.size.x, patch.size.y,
                        format_ == PixelFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.bytes.data());
    }
}

int Texture::levels() const {
    // Down to a single texel: 300 by 200 gives 1 + 8 = 9 levels.
    return options_.mipmaps ? 1 + std::ilogb(std::max(size_.x, size_.y)) : 1;
}

void Texture::Create() const {
    if (!file_.empty()) {
        const Bitmap bitmap = Bitmap::LoadPng(file_);
        // The storage and the size already told to callers come from the header read in Load, so
        // the decoded picture must agree with them.
        if (bitmap.size() != size_) throw FileError(file_, "the picture changed while the game ran");
        FindPlainWhite(bitmap);
        AddPatch({0, 0}, size_, PixelBytes(bitmap, format_));
    } else if (!isOpaque() && (pending_.empty() || pending_.front().size != size_)) {
        // New storage has undefined contents, so zeros go in ahead of any partial patches. This is
        // skipped when the first patch covers everything, and for render textures, which report
        // themselves opaque.
        pending_.insert(pending_.begin(), {{0, 0}, size_, Bytes(size_.x * size_.y * BytesPerPixel(format_))});
    }

    const bool isAlpha = format_ == PixelFormat::Alpha8;
    glBindTexture(GL_TEXTURE_2D, gpu_.name());
    glTexStorage2D(GL_TEXTURE_2D, levels(), isAlpha ? GL_R8 : GL_RGBA8, size_.x, size_.y);
    const GLenum filter = options_.isFiltered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (isAlpha) {
        // Red already reads from red, so redirecting the other three is enough.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

void RenderTexture::BindAsTarget() {
    const bool isNew = !framebuffer_.exists();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    if (isNew) {
        // Allocates the storage before it is attached. It also leaves this texture bound to unit
        // 0.
        Bind(0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpuName(), 0);
    }
    glViewport(0, 0, width(), height());
}

bool RenderTexture::CopyInto(Vec2i from, Vec2i to) const {
    if (!framebuffer_.exists()) return false;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // Only the read side changes here, so the copy lands in the target that was bound for drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.name());
    glBlitFramebuffer(0, 0, width(), height(), from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                      options().isFiltered ? GL_LINEAR : GL_NEAREST);
    // Binds that target for both reading and drawing, whatever was bound for reading before.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    return true;
}

}  // namespace lumbrel
