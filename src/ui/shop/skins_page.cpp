/*
 * Makes a cell from the template for each id that has a skin, and relays the cells' taps to the
 * page's owner.
 */
#include "ui/shop/skins_page.h"

#include "puzzle/visuals/skins_collection_so.h"

namespace lumbrel {

void SkinsPage::Init(int pageIndex, std::span<const SkinId> skins) {
    pageIndex_ = pageIndex;
    for (int index = 0; index < std::ssize(skins); ++index) {
        const SkinSO* const skin = SkinsCollectionSO::instance->Get(skins[index]);
        if (!skin) continue;
        SkinShopItem& item = itemTemplate_(object());
        // The index is the place in the id list, not in items_. If the second of three ids has no
        // skin, the third still gets index 2 but is stored at items_[1].
        item.Init(*skin, *this, index);
        // onSkinItemClick is looked up at the tap, not now, so the owner may set it after Init, as
        // SkinsShop does.
        item.onClick = [this](SkinShopItem& clicked, bool fromAnimation) {
            onSkinItemClick(clicked, fromAnimation);
        };
        items_.push_back(&item);
    }
}

}  // namespace lumbrel
