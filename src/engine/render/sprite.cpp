/*
 * Makes sprites from whole pictures or from the JSON description of an atlas. Both Load methods
 * keep their results in static maps that are never emptied, so the references they return stay
 * valid. Pixel rectangles are checked against the texture's size as they are read.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/os/storage/json.h"

namespace lumbrel {
namespace {

Rect ReadRect(const Json& json, Vec2 imageSize) {
    const Vec4 place = json.As<Vec4>();
    // From x, y, width, height to two corners: [8, 4, 16, 10] becomes (8, 4) to (24, 14). Touching
    // the image's far edge is allowed.
    const Rect rect{{place.x, place.y}, {place.x + place.z, place.y + place.w}};
    if (place.x < 0 || place.y < 0 || place.z <= 0 || place.w <= 0 || rect.max.x > imageSize.x
        || rect.max.y > imageSize.y) {
        json.Fail("not a part of the image");
    }
    return rect;
}

}  // namespace

Sprite Sprite::Whole(std::shared_ptr<const Texture> texture, std::string name) {
    // Read first, because `texture` has been moved from by the time the rectangle is filled in.
    const Vec2 size = texture->size();
    return {.name = std::move(name), .texture = std::move(texture), .rect = {Vec2(0), size}};
}

const Sprite& Sprite::Load(std::string_view asset, TextureOptions options) {
    static std::map<const Texture*, Sprite> loaded;

    const auto texture = Texture::Load(asset, options);
    // The stored sprite shares ownership of its texture, so the address used as the key cannot be
    // reused by another one.
    return loaded.try_emplace(texture.get(), Whole(texture, std::filesystem::path(asset).stem()))
        .first->second;
}

const SpriteAtlas& SpriteAtlas::Load(std::string_view asset, TextureOptions options) {
    static std::map<std::string, SpriteAtlas> loaded;

    const std::string file = Files::Asset(std::string(asset) + ".json");
    // The atlas is built before it is inserted, so a failed load leaves no entry behind.
    if (!loaded.contains(file)) loaded.emplace(file, SpriteAtlas(file, options));
    return loaded.at(file);
}

SpriteAtlas::SpriteAtlas(const std::string& file, TextureOptions options) {
    const Json document = Json::Load(file);
    // The image is named relative to the JSON file's own folder.
    const std::string image = std::filesystem::path(file).replace_filename(document["image"].text());
    const auto texture = Texture::Load(image, options);
    const float pixelsPerUnit = document["pixelsPerUnit"].As<float>();
    if (pixelsPerUnit <= 0) document["pixelsPerUnit"].Fail("must be above 0");

    for (const auto& [name, entry] : document["sprites"].members()) {
        const Vec4 border = entry.Get("border", Vec4(0));
        sprites_.push_back({.name = name,
                            .texture = texture,
                            .rect = ReadRect(entry["rect"], texture->size()),
                            .border = {border.x, border.y, border.z, border.w},
                            .pixelsPerUnit = pixelsPerUnit});
    }
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto found = std::ranges::find(sprites_, name, &Sprite::name);
    return found == sprites_.end() ? nullptr : &*found;
}

}  // namespace lumbrel
