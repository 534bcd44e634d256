// One skin's cell in the shop.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lumbrel {

class Image;
struct SkinSO;

class SkinShopItem final : public Component {
public:
    SkinShopItem(Image& iconImage, Image& frameImage) : iconImage_(iconImage), frameImage_(frameImage) {}

    std::function<void(SkinShopItem&)> onClick;

    void Init(const SkinSO& skin);
    const SkinSO& skin() const { return *skin_; }

    // Every skin is free to use, so there is only the unlocked look.
    void UpdateState();
    void OnClick();

private:
    Image& iconImage_;
    Image& frameImage_;
    const SkinSO* skin_ = nullptr;
};

}  // namespace lumbrel
