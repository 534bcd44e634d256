#include "ui/shop/skins_page.h"

#include "puzzle/visuals/skins_collection_so.h"
#include "ui/shop/skin_shop_item.h"

namespace lumbrel {

void SkinsPage::Init(std::span<const SkinId> skins) {
    for (const SkinId id : skins) {
        const SkinSO* const skin = SkinsCollectionSO::instance->Get(id);
        if (!skin) continue;
        SkinShopItem& item = itemTemplate_(object());
        item.Init(*skin);
        item.onClick = [this](SkinShopItem& clicked) { onSkinItemClick(clicked); };
        items_.push_back(&item);
    }
}

}  // namespace lumbrel
