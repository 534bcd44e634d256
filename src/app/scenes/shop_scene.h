// The skins shop: a card at the foot of the screen, with the board on show above it.
#pragma once

namespace lumbrel {

class CanvasGroup;
class RectTransform;
class SkinsButton;
class SkinsShop;

struct ShopScene {
    SkinsShop& shop;
    CanvasGroup& panel;
};

// It covers the whole canvas: put it over the HUD and under the popups.
ShopScene BuildShopScene(RectTransform& canvas);

// Makes a square of the HUD the button that opens the shop. The player's crystals show under it.
SkinsButton& BuildSkinsButton(RectTransform& rect);

}  // namespace lumbrel
