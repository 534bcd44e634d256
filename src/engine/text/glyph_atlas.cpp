/*
 * Caches drawn glyphs in one square texture, packed on shelves. Find answers from the entries, or
 * draws the glyph, reserves a place and uploads it. When it returns nothing, the caller can call
 * Renew and look up all its glyphs again. Renew raises the generation, which tells holders of
 * older entries that their uv no longer fits the texture.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/os/frame_clock.h"
#include "engine/render/texture.h"

namespace lumbrel {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 8;  // heights are rounded up to this, so that glyphs share shelves

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas()
    : texture_(std::make_shared<Texture>(Vec2i(kFirstSide), PixelFormat::Alpha8)),
      renewalFrame_(FrameClock::frameCount()) {}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const FontFace*>()(key.face) + key.glyph;
    for (const float part : {key.look.size, key.look.outline, key.look.shiftX}) {
        hash = hash * 31 + std::hash<float>()(part);
    }
    return hash;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph,
                                                  const GlyphLook& look) {
    if (FrameClock::frameCount() != renewalFrame_) retired_.clear();

    const Key key{&face, glyph, look};
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

    const GlyphPicture picture = face.Draw(glyph, look);
    const std::optional<Vec2i> corner = Reserve(picture.size);
    // No entry is stored on failure, so the glyph can be tried again after a renewal.
    if (!corner) return std::nullopt;
    texture_->Update(*corner, picture.size, picture.coverage);

    const Vec2 whole(texture_->size());
    return entries_[key] = {.place = {Vec2(picture.offset), Vec2(picture.offset + picture.size)},
                            .uv = {Vec2(*corner) / whole, Vec2(*corner + picture.size) / whole}};
}

std::optional<Vec2i> GlyphAtlas::Reserve(Vec2i size) {
    const int side = texture_->width();
    // A height of 17 becomes 24, while 24 stays 24.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        // Only a shelf of exactly this rounded height will do; a taller one is passed over.
        if (shelf.height != height || shelf.usedWidth + size.x > side) continue;
        return Vec2i(std::exchange(shelf.usedWidth, shelf.usedWidth + size.x), shelf.bottom);
    }
    // Shelves are stacked upwards and go away only all together, in Renew.
    const int bottom = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
    if (bottom + height > side || size.x > side) return std::nullopt;
    shelves_.push_back({bottom, height, size.x});
    return Vec2i(0, bottom);
}

bool GlyphAtlas::Renew() {
    // The labels drawn before a renewal move over only in the frame after it.
    const int age = FrameClock::frameCount() - renewalFrame_;
    const bool isTooSmall = age <= 1;
    const int side = texture_->width();
    // Even the largest texture is worth emptying once a frame has passed, but not twice in one
    // frame. This also ends a caller's loop of building and renewing.
    if (age == 0 && side == kLargestSide) return false;

    const Vec2i size(isTooSmall ? std::min(2 * side, kLargestSide) : side);
    retired_.push_back(std::exchange(texture_, std::make_shared<Texture>(size, PixelFormat::Alpha8)));
    entries_.clear();
    shelves_.clear();
    ++generation_;
    renewalFrame_ = FrameClock::frameCount();
    return true;
}

}  // namespace lumbrel
