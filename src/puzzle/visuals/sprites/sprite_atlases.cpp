/*
 * Loads the sprites of one resolution into a map by name and serves them through static lookups on
 * the current instance. Init must run first, because until then a lookup by name throws and a
 * lookup by sprite logs an error and hands back its argument. The map owns the sprites, so a
 * pointer from a lookup holds only as long as the component.
 */
#include "puzzle/visuals/sprites/sprite_atlases.h"

#include <algorithm>
#include <stdexcept>

#include "core/shared_consts.h"
#include "engine/os/log.h"
#include "engine/os/screen.h"
#include "engine/os/storage/files.h"
#include "engine/render/sprite.h"

namespace lumbrel {

SpriteAtlases::SpriteAtlases(std::filesystem::path folder)
    : folder_(folder.empty() ? Files::Asset("sprites") : std::move(folder)) {}

SpriteAtlases::~SpriteAtlases() {
    // A later SpriteAtlases may have taken over as the instance, and it must stay in place when
    // this one goes.
    if (instance == this) instance = nullptr;
}

void SpriteAtlases::Init() {
    instance = this;
    textureScale_ = std::min(Screen::width(), Screen::height()) > SharedConsts::ReferenceResolution.x ? 2 : 1;
    Log::Info("Texture scale: {}", textureScale_);

    const auto store = [this](Sprite sprite) {
        // The scale cancels the larger picture: 200 pixels at 2x and 100 pixels at 1x both measure
        // 100 units.
        sprite.pixelsPerUnit = static_cast<float>(textureScale_);
        spriteByNameMap_[sprite.name] = std::make_unique<const Sprite>(sprite);
    };
    // Small windows show the sprites at well under their size.
    const TextureOptions options{.mipmaps = true};
    const std::filesystem::path folder = folder_ / fmt::format("{}x", textureScale_);
    for (auto& file : Files::List(folder, ".json")) {
        std::ranges::for_each(SpriteAtlas::Load(file.replace_extension().native(), options).sprites(), store);
    }
    // Loose files come after the atlases, so a loose sprite replaces an atlas sprite of the same
    // name.
    for (const auto& file : Files::List(folder / "loose", ".png"))
        store(Sprite::Load(file.native(), options));
    if (spriteByNameMap_.empty()) throw FileError(folder, "holds no sprites");
}

const Sprite* SpriteAtlases::GetSprite(std::string_view name) {
    const Sprite* const sprite = Find(name);
    if (!sprite) throw std::out_of_range(fmt::format("Sprite not found: {}", name));
    return sprite;
}

const Sprite* SpriteAtlases::GetSprite(const Sprite* sprite) {
    if (!sprite) {
        Log::Error("Sprite is null");
        return nullptr;
    }
    if (const Sprite* const loaded = Find(sprite->name)) return loaded;
    Log::Error("Sprite not found: {}", sprite->name);
    return sprite;
}

const Sprite* SpriteAtlases::Find(std::string_view name) {
    if (!instance) return nullptr;
    const auto found = instance->spriteByNameMap_.find(name);
    return found == instance->spriteByNameMap_.end() ? nullptr : found->second.get();
}

}  // namespace lumbrel
