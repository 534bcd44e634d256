// The invisible rectangles, all children of one canvas, that say where on the screen the board goes and how
// much room it has there.
#pragma once

#include "engine/scene/rect_transform.h"

namespace lumbrel {

struct BoardMarkers {
    // The middle of the board's floor hangs under this one, which moves between the others.
    RectTransform& currentPosition;

    RectTransform& mainMenuPosition_Y;
    RectTransform& skinsShopPosition_Y;
    RectTransform& gameplayPosition_Y;
    // Mirrored about the middle of the screen, it is where the board hides below.
    RectTransform& gameplayHalfPosition_Y;
    RectTransform& hideRightPosition_X;
    RectTransform& hideLeftPosition_X;

    // The room for the board at its gameplay position, and at its position over the shop.
    RectTransform& gameplayFrameRect;
    RectTransform& skinsShopFrameRect;
};

}  // namespace lumbrel
