// A page of the shop. The layout on its object arranges the cells.
#pragma once

#include <span>
#include <vector>

#include "core/skin_id.h"
#include "engine/scene/scene_object.h"
#include "ui/shop/skin_shop_item.h"

namespace lumbrel {

class SkinsPage final : public Component {
public:
    explicit SkinsPage(Template<SkinShopItem> itemTemplate) : itemTemplate_(std::move(itemTemplate)) {}

    SkinShopItem::ClickHandler onSkinItemClick;

    // An id without a skin gets no cell.
    void Init(int pageIndex, std::span<const SkinId> skins);

    int pageIndex() const { return pageIndex_; }
    std::span<SkinShopItem* const> items() const { return items_; }

private:
    const Template<SkinShopItem> itemTemplate_;
    std::vector<SkinShopItem*> items_;
    int pageIndex_ = 0;
};

}  // namespace lumbrel
