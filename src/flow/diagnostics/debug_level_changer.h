// Makes its rectangle a dial for the level number: dragging to the left counts up.
#pragma once

#include "engine/input/pointer.h"

namespace lumbrel {

class DebugLevelChanger final : public Component, public DragHandler {
public:
    DebugLevelChanger();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    int pressLevel_ = 1;
};

}  // namespace lumbrel
