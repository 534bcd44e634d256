// The skins shop rises with the board, and sinks with it again.
#pragma once

#include "lib/anim/anim.h"

namespace lumbrel {

class BoardPosition;
class CanvasGroup;

class GameplaySkinsShopAnimation {
public:
    static constexpr float ShowAnimationDuration = 0.4f;

    // The shop's panel is at home at local position zero.
    GameplaySkinsShopAnimation(BoardPosition& boardPosition, CanvasGroup& skinsShop)
        : boardPosition_(boardPosition), skinsShop_(skinsShop) {}

    Anim GetShowAnim() const;
    Anim GetHideAnim() const;

private:
    BoardPosition& boardPosition_;
    CanvasGroup& skinsShop_;
};

}  // namespace lumbrel
