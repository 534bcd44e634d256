// What the main menu does while a popup opens over it, and while it closes: it keeps still.
#pragma once

#include "lib/anim/anims.h"

namespace lumbrel::MainMenuPopupAnim {

inline Anim GetShowAnim() {
    return Anims::Empty();
}

inline Anim GetHideAnim() {
    return Anims::Empty();
}

}  // namespace lumbrel::MainMenuPopupAnim
