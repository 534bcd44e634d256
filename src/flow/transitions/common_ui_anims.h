// The two things that screen transitions do to the board.
#pragma once

#include "lib/anim/anim.h"

namespace lumbrel::CommonUIAnims {

// The board notes its nearest quarter turn and starts to turn slowly, for show.
Anim BoardPresentationMode();

// The board turns back to the noted quarter turn, or to 0, and follows the finger again.
Anim RotateBoardToInputMode(float duration, bool fromSavedYAxis);

}  // namespace lumbrel::CommonUIAnims
