// Finds what is under each pointer and calls its handlers.
#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace lumbrel {

// Something that a pointer can hit. It takes part while it is running.
class Raycaster : public Component {
public:
    // Higher goes first. The 3D scene is 0, overlay canvases above it and backdrop canvases below.
    virtual int priority() const { return 0; }

    // Appends what is at a screen point, nearest first.
    virtual void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class EventSystem {
public:
    // Switching it off ends the presses in progress without a click, before any further event of theirs;
    // new ones are ignored until it is on.
    static bool enabled();
    static void setEnabled(bool enabled);

    // Pixels that a press must move to become a drag.
    static inline int dragThreshold = 10;

    // What a press at this screen point would hit; its `object` is none on empty space.
    static RaycastResult Raycast(Vec2 screenPoint);

private:
    friend class Input;

    static void Press(int pointerId, Vec2 position, PointerButton button);
    static void Move(int pointerId, Vec2 position);
    static void Release(int pointerId, Vec2 position);
    static void Wheel(Vec2 position, float notches);
    static void CancelPresses();
    static void CancelPressesIfSwitchedOff();
};

}  // namespace lumbrel
