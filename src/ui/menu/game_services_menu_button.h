// Gives the main menu's game-service button the icon of this platform's service.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"

namespace lumbrel {

class GameServicesMenuButton final : public Component {
public:
    GameServicesMenuButton(Image& image, std::string gpgSprite)
        : image_(image), gpgSprite_(std::move(gpgSprite)) {}

private:
    void Awake() override { image_.sprite = SpriteAtlases::GetSprite(gpgSprite_); }

    Image& image_;
    const std::string gpgSprite_;
};

}  // namespace lumbrel
