/*
 * Chooses the picture once, on waking, so the atlases must have set their scale by then; without
 * an instance the scale counts as 1.
 */
#include "puzzle/visuals/sprites/ui_quality_image.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"

namespace lumbrel {

void UIQualityImage::Awake() {
    const Sprite& sprite = SpriteAtlases::textureScale() == 1 ? sprite1x_ : sprite2x_;
    if (auto* const image = object().Get<Image>()) {
        image->sprite = &sprite;
    } else if (auto* const rawImage = object().Get<RawImage>()) {
        rawImage->texture = sprite.texture;
    }
}

}  // namespace lumbrel
