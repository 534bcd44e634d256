// The skins shop: a card at the foot of the screen, with the board on show above it.
#pragma once

namespace lumbrel {

class CanvasGroup;
class RectTransform;
class SkinsShop;

struct ShopScene {
    SkinsShop& shop;
    CanvasGroup& panel;
};

// It covers the whole canvas: put it over the HUD and under the popups.
ShopScene BuildShopScene(RectTransform& canvas);

}  // namespace lumbrel
