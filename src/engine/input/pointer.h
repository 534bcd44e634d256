// Fingers and mouse buttons as components meet them. A component takes part by deriving from a handler.
// An event goes to the running handlers of the object hit, or else of its nearest ancestor that has one.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {

class Camera;

// A finger counts as Left.
enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
    Handle<SceneObject> object;
    const Camera* camera = nullptr;  // null on a canvas
    float distance = 0;
    Vec3 worldPosition{0};
    Vec3 worldNormal{0};
};

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vec2 position{0};
    Vec2 delta{0};  // since the last event
    Vec2 pressPosition{0};

    RaycastResult pressHit;
    RaycastResult currentHit;
    // The object whose PressHandler took this press; none while nothing is held.
    Handle<SceneObject> pressed;
    // The object under the pointer, then its ancestors.
    std::vector<Handle<SceneObject>> hovered;

    // The press has moved past the drag threshold and a DragHandler has it.
    bool isDragging = false;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // To the object that took the press, wherever the pointer is by then. Also when a DragHandler on another
    // object takes the press over, with `isDragging` set.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// A pointer hovers from its press to its release, over the object under it and all of its ancestors.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    // A press began that would be dragged here if it moved.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    // Notches; positive is away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace lumbrel
