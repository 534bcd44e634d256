#include "puzzle/visuals/sprites/ui_atlas_image.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"

namespace lumbrel {

UIAtlasImage::UIAtlasImage(std::string_view spriteName)
    : image_(object().Get<Image>() ? *object().Get<Image>() : object().Add<Image>()),
      spriteName_(spriteName) {}

void UIAtlasImage::Awake() {
    // A sprite that was put on the image while the object slept is the later choice.
    if (image_.sprite) {
        SetSprite(image_.sprite);
    } else {
        SetSprite(spriteName_);
    }
}

void UIAtlasImage::SetSprite(std::string_view name) {
    SetSprite(SpriteAtlases::GetSprite(name));
}

void UIAtlasImage::SetSprite(const Sprite* sprite) {
    image_.sprite = SpriteAtlases::GetSprite(sprite);
    spriteName_ = sprite ? std::string_view(sprite->name) : "";
}

}  // namespace lumbrel
