// One skin's cell in the shop.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lumbrel {

class Image;
class SkinsPage;
struct SkinSO;

class SkinShopItem final : public Component {
public:
    using ClickHandler = std::function<void(SkinShopItem& item, bool fromAnimation)>;

    struct Parts {
        Image& lockImage;
        Image& iconImage;
        Image& frameImage;
    };

    explicit SkinShopItem(const Parts& parts) : parts_(parts) {}

    // SkinsPage sets it right after Init. Calling an empty std::function throws, so it must be set
    // before the cell can be tapped.
    ClickHandler onClick;

    void Init(const SkinSO& skin, const SkinsPage& page, int index);

    // Only after Init: until then the pointer behind it is null. The same holds for page().
    const SkinSO& skin() const { return *skin_; }
    const SkinsPage& page() const { return *page_; }
    // Its place on the page.
    int index() const { return index_; }
    // As of the last UpdateState, not a live answer.
    bool isLocked() const { return isLocked_; }

    void UpdateState();
    void OnClick();

private:
    const Parts parts_;
    // Not owned: the skin has to outlive the cell.
    const SkinSO* skin_ = nullptr;
    const SkinsPage* page_ = nullptr;
    int index_ = 0;
    bool isLocked_ = false;
};

}  // namespace lumbrel
