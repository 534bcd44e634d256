/*
 * Splits the store's skins over two pages and keeps the selection mark on the skin in use. Init
 * builds the cells once, and Show refreshes their locks and the mark before each opening. A tap on
 * a cell goes through its page to OnSkinItemClick, which changes the skin and moves the mark.
 * Opening and closing on screen are left to UIController.
 */
#include "ui/shop/skins_shop.h"

#include "core/global_config.h"
#include "core/sound/sound.h"
#include "lib/transform_extensions.h"
#include "puzzle/visuals/skin_controller.h"
#include "services/local_notifications.h"
#include "ui/shop/get_new_button.h"
#include "ui/shop/skin_selection.h"
#include "ui/shop/skin_shop_item.h"
#include "ui/shop/skins_page.h"
#include "ui/ui_controller.h"

namespace lumbrel {

void SkinsShop::Init() {
    const std::span<const SkinId> skins = GlobalConfig::SkinsOrderInStore;
    // The minimum keeps both spans in range: 20 skins split into 15 and 5, while 10 give 10 and an
    // empty second page.
    const std::size_t split = std::min<std::size_t>(kSkinsOnFirstPage, skins.size());
    parts_.pages[0]->Init(0, skins.first(split));
    parts_.pages[1]->Init(1, skins.subspan(split));
    for (SkinsPage* page : parts_.pages) {
        page->onSkinItemClick = [this](SkinShopItem& item, bool) { OnSkinItemClick(item); };
    }
    SelectCurrentSkin();
    object().setActive(false);
    // The height set in the layout is the one that leaves room for the button. setButtonVisible
    // returns to it whenever the button is shown.
    skinsYWithButton_ = parts_.skinsCont.anchoredPosition().y;
}

bool SkinsShop::buttonVisible() const {
    return parts_.getNewButton.object().active();
}

void SkinsShop::setButtonVisible(bool isVisible) {
    parts_.getNewButton.object().setActive(isVisible);
    if (isVisible) TransformExtensions::SetAnchoredY(parts_.skinsCont, skinsYWithButton_);
}

void SkinsShop::Show() {
    for (const SkinsPage* page : parts_.pages) {
        for (SkinShopItem* item : page->items()) item->UpdateState();
    }
    SelectCurrentSkin();
}

void SkinsShop::OnButtonClick() {
    Sound::Play(SoundType::gui_button_tap_normal);
    UIController::instance->HideSkinsShop();
    LocalNotifications::RequestPermissions();
}

void SkinsShop::SelectCurrentSkin() {
    for (const SkinsPage* page : parts_.pages) {
        for (const SkinShopItem* item : page->items()) {
            // Compared by address, not by id, so the current skin must be the very object that the
            // cells were given. If no cell has it, the mark stays where it was.
            if (&item->skin() == &SkinController::instance->currentSkin()) {
                parts_.selection.AttachTo(*item, false);
                return;
            }
        }
    }
}

void SkinsShop::OnSkinItemClick(SkinShopItem& item) {
    SkinController::instance->SetSkin(item.skin());
    parts_.selection.AttachTo(item, true);
}

}  // namespace lumbrel
