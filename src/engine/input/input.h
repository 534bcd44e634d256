// Raw input. The back end or the driver queues it, and it reaches the game at the start of the next frame.
#pragma once

#include "engine/input/pointer.h"

namespace lumbrel {

// Escape is the back key.
enum class Key { Escape, Delete };

class Input {
public:
    static bool WasPressedThisFrame(Key key);

    // A key, a mouse button or a finger is down.
    static bool isAnyHeld();

    // Positions are screen pixels from the bottom left. Each finger and each mouse button has its own id.
    // A pointer that is not down has no moves; those of one frame are merged.
    static void QueuePointerDown(int pointerId, Vec2 position, PointerButton button = PointerButton::Left);
    static void QueuePointerMove(int pointerId, Vec2 position);
    static void QueuePointerUp(int pointerId, Vec2 position);
    static void QueueWheel(Vec2 position, float notches);
    static void QueueKey(Key key, bool isDown);
    // Lifts every finger and key without clicking anything: the program lost the screen.
    static void QueueCancel();

    // For the frame loop: hands what is queued to the event system.
    static void Dispatch();
};

}  // namespace lumbrel
