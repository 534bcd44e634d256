// A page of the shop. The layout on its object arranges the cells.
#pragma once

#include <span>
#include <vector>

#include "core/skin_id.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {

class SkinShopItem;

class SkinsPage final : public Component {
public:
    explicit SkinsPage(Template<SkinShopItem> itemTemplate) : itemTemplate_(std::move(itemTemplate)) {}

    std::function<void(SkinShopItem&)> onSkinItemClick;

    // An id without a skin gets no cell.
    void Init(std::span<const SkinId> skins);

    std::span<SkinShopItem* const> items() const { return items_; }

private:
    const Template<SkinShopItem> itemTemplate_;
    std::vector<SkinShopItem*> items_;
};

}  // namespace lumbrel
