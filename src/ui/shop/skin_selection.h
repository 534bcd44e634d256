// The frame around the chosen skin. It breathes at rest, and glides to a new choice.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class Image;
class SkinShopItem;

class SkinSelection final : public Component {
public:
    explicit SkinSelection(Image& image);

    void AttachTo(const SkinShopItem& item, bool animated);

private:
    void Awake() override;
    // Late, so that it follows a page that has moved in this frame.
    void LateUpdate() override;

    const SkinShopItem* item_ = nullptr;
    AnimPlayer movePlayer_;
    AnimPlayer idlePlayer_;
};

}  // namespace lumbrel
