#include "ui/shop/skin_shop_item.h"

#include "core/sound.h"
#include "engine/ui/image.h"
#include "puzzle/visuals/skin_so.h"
#include "puzzle/visuals/sprite_atlases.h"
#include "services/game_analytics.h"
#include "ui/widgets/ui_color_element.h"

namespace lumbrel {

void SkinShopItem::Init(const SkinSO& skin) {
    skin_ = &skin;
    object().name = "Skin." + std::string(Name(skin.id));
    iconImage_.sprite = SpriteAtlases::GetSprite(skin.icon);
    if (skin.id == SkinId::Default) iconImage_.object().Add<UIColorElement>();
    UpdateState();
}

void SkinShopItem::UpdateState() {
    iconImage_.object().setActive(true);
    frameImage_.setAlpha(1);
}

void SkinShopItem::OnClick() {
    GameAnalytics::SkinChangedByPlayer();
    Sound::Play(SoundType::gui_button_tap_normal);
    onClick(*this);
}

}  // namespace lumbrel
