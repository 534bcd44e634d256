// The interface's sprites by name, at the one of two resolutions that suits the screen.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace lumbrel {

struct Sprite;

class SpriteAtlases final : public Component {
public:
    static inline SpriteAtlases* instance = nullptr;

    // The folder holds 1x/ and 2x/. In each, a .json file is an atlas and loose/*.png are single sprites.
    // Empty stands for the folder that ships with the game.
    explicit SpriteAtlases(std::filesystem::path folder = {});
    ~SpriteAtlases() override;

    // Becomes the instance, chooses the scale and loads its sprites. Throws FileError.
    void Init();

    // 1 or 2.
    static int textureScale() { return instance ? instance->textureScale_ : 1; }

    // Throws std::out_of_range for a name that is not loaded.
    static const Sprite* GetSprite(std::string_view name);

    // The loaded sprite of the same name. When there is none, logs an error and returns the one given.
    static const Sprite* GetSprite(const Sprite* sprite);

private:
    static const Sprite* Find(std::string_view name);

    const std::filesystem::path folder_;
    int textureScale_ = 1;
    std::map<std::string, std::unique_ptr<const Sprite>, std::less<>> spriteByNameMap_;
};

}  // namespace lumbrel
