/*
 * Binds a shop cell to a skin, shows either the skin's icon or a lock, and passes taps on to the
 * handler that its page installs.
 */
#include "ui/shop/skin_shop_item.h"

#include "core/shared_data.h"
#include "core/sound/sound.h"
#include "engine/ui/image.h"
#include "puzzle/visuals/skin_so.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"
#include "services/analytics/game_analytics.h"
#include "ui/widgets/ui_color_element.h"

namespace lumbrel {

void SkinShopItem::Init(const SkinSO& skin, const SkinsPage& page, int index) {
    skin_ = &skin;
    page_ = &page;
    index_ = index;
    object().name = "Skin." + std::string(Name(skin.id));
    parts_.iconImage.sprite = SpriteAtlases::GetSprite(skin.icon);
    if (skin.id == SkinId::Default) parts_.iconImage.object().Add<UIColorElement>();
    // Reads skin_, so it has to follow the assignments above.
    UpdateState();
}

void SkinShopItem::UpdateState() {
    // The lock is read here and cached, so a skin unlocked later still looks locked until the next
    // call. SkinsShop::Show makes that call for every cell.
    isLocked_ = !SharedData::skins.IsUnlocked(skin_->id);
    parts_.lockImage.object().setActive(isLocked_);
    parts_.iconImage.object().setActive(!isLocked_);
    parts_.frameImage.setAlpha(1);
}

void SkinShopItem::OnClick() {
    GameAnalytics::SkinChangedByPlayer();
    Sound::Play(SoundType::gui_button_tap_normal);
    onClick(*this, /*fromAnimation=*/false);
}

}  // namespace lumbrel
