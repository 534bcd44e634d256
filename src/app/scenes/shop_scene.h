// The skins shop: a card at the foot of the screen or beside the board, with the board on show.
#pragma once

#include "ui/shop/shop_card_layout.h"

namespace lumbrel {

class CanvasGroup;
class SkinsShop;

struct ShopScene {
    SkinsShop& shop;
    CanvasGroup& panel;
};

// It covers the whole canvas: put it over the HUD and under the popups.
ShopScene BuildShopScene(RectTransform& canvas, const ShopCardLayout::Board& board);

}  // namespace lumbrel
