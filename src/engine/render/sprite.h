// A named part of a texture, and the atlas that holds many of them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace lumbrel {

struct Sprite {
    // The edges that keep their size when the sprite is sliced, in pixels.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;

        bool operator==(const Border&) const = default;
    };

    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;  // pixels from the texture's bottom left
    Border border;
    float pixelsPerUnit = 1;

    // All of a texture.
    static Sprite Whole(std::shared_ptr<const Texture> texture, std::string name = {});

    // All of a PNG under the assets, named after the file. It lives as long as the program. Throws FileError.
    static const Sprite& Load(std::string_view asset, TextureOptions options = {});

    // In units.
    Vec2 size() const { return rect.size() / pixelsPerUnit; }
    Rect uvRect() const { return {rect.min / Vec2(texture->size()), rect.max / Vec2(texture->size())}; }
    bool hasBorder() const { return border != Border{}; }
};

class SpriteAtlas {
public:
    // Reads `<asset>.json` under the assets, or at an absolute path:
    //     {"image": "x.png", "pixelsPerUnit": 1,
    //      "sprites": {"name": {"rect": [x, y, width, height], "border": [left, bottom, right, top]}}}
    // The border is optional. Each atlas is read once and lives as long as the program. Throws FileError.
    static const SpriteAtlas& Load(std::string_view asset, TextureOptions options = {});

    std::span<const Sprite> sprites() const { return sprites_; }

    // Null when there is none of that name.
    const Sprite* Find(std::string_view name) const;

private:
    SpriteAtlas(const std::string& file, TextureOptions options);

    std::vector<Sprite> sprites_;
};

}  // namespace lumbrel
