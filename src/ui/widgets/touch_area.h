// Invisible parts of the interface that take presses.
#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"

namespace lumbrel {

// Draws nothing, but can be hit.
class EmptyInteractive final : public Graphic {
public:
    EmptyInteractive() { raycastTarget = true; }

    void BuildMesh(UIMesh&, float) override {}
};

// Reports a press at once, without waiting for its release. Its object needs a raycast target.
class TouchArea final : public Component, public PressHandler {
public:
    Signal<> onTouchEvent;

    void OnPointerDown(const PointerEvent&) override { onTouchEvent(); }
};

}  // namespace lumbrel
