// How steeply the player looks at the board.
#pragma once

#include "lib/enum_helper.h"

namespace lumbrel {

LUMBREL_ENUM(CameraViewType, int, DefaultView, MiddleView, TopView);

}  // namespace lumbrel
