// The screen on which the player picks a skin. Every skin is free, and a pick shows on the board at once.
#pragma once

#include <array>

#include "engine/scene/rect_transform.h"

namespace lumbrel {

class GetNewButton;
class SkinSelection;
class SkinShopItem;
class SkinsPage;

class SkinsShop final : public Component {
public:
    static constexpr int kPages = 2;
    static constexpr int kSkinsOnFirstPage = 15;

    struct Parts {
        GetNewButton& getNewButton;
        SkinSelection& selection;
        std::array<SkinsPage*, kPages> pages;
        RectTransform& skinsCont;
    };

    explicit SkinsShop(const Parts& parts) : parts_(parts) {}

    // Makes the cells and hides the shop. The atlases and the skins must be loaded.
    void Init();

    bool isShown() const { return object().active(); }

    bool buttonVisible() const;
    void setButtonVisible(bool isVisible);

    // Readies the cells; the screen transition brings the shop in.
    void Show();

    void OnButtonClick();
    void OnGameplayClick() { OnButtonClick(); }

private:
    void SelectCurrentSkin();
    void OnSkinItemClick(SkinShopItem& item);

    const Parts parts_;
    float skinsYWithButton_ = 0;
};

}  // namespace lumbrel
