// The one texture that holds the glyphs in use, each at the size that it is shown at. When it is full it is
// replaced by an empty one, which labels fill again with what they still need: so its memory is bounded.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/text/font_face.h"

namespace lumbrel {

class Texture;

class GlyphAtlas {
public:
    struct Entry {
        Rect place;  // in pixels from the glyph's origin
        Rect uv;
    };

    static GlyphAtlas& shared();

    // Draws the glyph if it is not there yet. Nothing when there is no room for it.
    std::optional<Entry> Find(const FontFace& face, std::uint32_t glyph, const GlyphLook& look);

    // Starts afresh. A texture that filled up at once is too small for one screen, and its successor is
    // larger. Returns false when that cannot help any more.
    bool Renew();

    const Texture& texture() const { return *texture_; }

    // Entries are good for as long as this stays the same.
    int generation() const { return generation_; }

private:
    struct Key {
        const FontFace* face;
        std::uint32_t glyph;
        GlyphLook look;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    // A row of glyphs of about one height.
    struct Shelf {
        int bottom, height, usedWidth;
    };

    GlyphAtlas();
    std::optional<Vec2i> Reserve(Vec2i size);

    std::shared_ptr<Texture> texture_;
    // Labels drawn earlier in the frame of the last renewal still point at these.
    std::vector<std::shared_ptr<Texture>> retired_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<Shelf> shelves_;
    int generation_ = 0;
    int renewalFrame_;
};

}  // namespace lumbrel
