// What the board and the HUD do while a popup opens over play, and while it closes.
#pragma once

#include "lib/anim/anim.h"

namespace lumbrel {

class BoardPosition;

class GameplayPopupAnim {
public:
    // Set by the popup stack before each command: the popup is the game menu, and the buttons go.
    static inline bool presentationMode = false;
    static inline bool hideButtons = true;

    explicit GameplayPopupAnim(BoardPosition& boardPosition) : boardPosition_(boardPosition) {}

    Anim GetShowAnim() const;
    Anim GetHideAnim() const;

private:
    BoardPosition& boardPosition_;
};

}  // namespace lumbrel
