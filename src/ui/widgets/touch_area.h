// Reports a press at once, without waiting for its release. Its object needs a raycast target.
#pragma once

#include "engine/input/pointer.h"

namespace lumbrel {

class TouchArea final : public Component, public PressHandler {
public:
    Signal<> onTouchEvent;

    void OnPointerDown(const PointerEvent&) override { onTouchEvent(); }
};

}  // namespace lumbrel
