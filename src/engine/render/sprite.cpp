#include "engine/render/sprite.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/os/files.h"

namespace lumbrel {
namespace {

using Four = std::array<float, 4>;

void ReadPlace(const nlohmann::json& entry, Sprite& sprite) {
    const auto [x, y, width, height] = entry.at("rect").get<Four>();
    sprite.rect = {{x, y}, {x + width, y + height}};
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || sprite.rect.max.x > sprite.texture->width()
        || sprite.rect.max.y > sprite.texture->height()) {
        throw std::out_of_range("its rect leaves the image");
    }
    const auto [left, bottom, right, top] = entry.value("border", Four{});
    sprite.border = {left, bottom, right, top};
}

}  // namespace

Sprite Sprite::Whole(std::shared_ptr<const Texture> texture, std::string name) {
    const Vec2 size = texture->size();
    return {.name = std::move(name), .texture = std::move(texture), .rect = {Vec2(0), size}};
}

const Sprite& Sprite::Load(std::string_view asset, TextureOptions options) {
    static std::map<const Texture*, Sprite> loaded;

    const auto texture = Texture::Load(asset, options);
    return loaded.try_emplace(texture.get(), Whole(texture, std::filesystem::path(asset).stem()))
        .first->second;
}

const SpriteAtlas& SpriteAtlas::Load(std::string_view asset, TextureOptions options) {
    static std::map<std::string, SpriteAtlas> loaded;

    const std::string file = Files::Asset(std::string(asset) + ".json");
    if (!loaded.contains(file)) loaded.emplace(file, SpriteAtlas(file, options));
    return loaded.at(file);
}

SpriteAtlas::SpriteAtlas(std::string file, TextureOptions options) : file_(std::move(file)) {
    const std::string text = Files::ReadText(file_);
    std::string where;
    try {
        const auto document = nlohmann::json::parse(text);
        const auto image =
            std::filesystem::path(file_).replace_filename(document.at("image").get<std::string>());
        const auto texture = Texture::Load(image.string(), options);
        const float pixelsPerUnit = document.at("pixelsPerUnit");
        if (pixelsPerUnit <= 0) throw std::out_of_range("pixelsPerUnit is not positive");

        for (const auto& [name, entry] : document.at("sprites").items()) {
            where = name + ": ";
            sprites_.push_back({.name = name, .texture = texture, .pixelsPerUnit = pixelsPerUnit});
            ReadPlace(entry, sprites_.back());
        }
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& failure) {
        throw FileError(file_, where + failure.what());
    }
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto found = std::ranges::find(sprites_, name, &Sprite::name);
    return found == sprites_.end() ? nullptr : &*found;
}

const Sprite& SpriteAtlas::Get(std::string_view name) const {
    if (const Sprite* const sprite = Find(name)) return *sprite;
    throw FileError(file_, "no sprite named " + std::string(name));
}

}  // namespace lumbrel
