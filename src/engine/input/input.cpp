/*
 * Collects raw events in a queue and replays them in order once a frame, keeping track of which
 * keys and pointers are down. `Dispatch` updates that state before it passes a press or release
 * on, so handlers that ask `isAnyHeld` see the state after the event. Key events stay here and are
 * read by polling, while pointer and wheel events go to `EventSystem`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <vector>

#include "engine/input/event_system.h"

namespace lumbrel {
namespace {

struct RawEvent {
    enum class Kind { Down, Move, Up, Wheel, KeyDown, KeyUp, Cancel };

    Kind kind = Kind::Cancel;
    int pointerId = 0;
    Vec2 position{0};
    PointerButton button = PointerButton::Left;
    float notches = 0;
    Key key = Key::Escape;
};
using Kind = RawEvent::Kind;

std::vector<RawEvent> queue;
std::vector<int> heldPointers;
// A bit a key.
unsigned heldKeys = 0;
unsigned pressedKeys = 0;

unsigned Bit(Key key) {
    return 1u << static_cast<int>(key);
}

}  // namespace

bool Input::WasPressedThisFrame(Key key) {
    return pressedKeys & Bit(key);
}

bool Input::isAnyHeld() {
    return heldKeys != 0 || !heldPointers.empty();
}

void Input::QueuePointerDown(int pointerId, Vec2 position, PointerButton button) {
    queue.push_back({.kind = Kind::Down, .pointerId = pointerId, .position = position, .button = button});
}

// The game reads a move as a frame's travel, however often the device reports.
void Input::QueuePointerMove(int pointerId, Vec2 position) {
    // Looks back through the unbroken run of moves at the end, so a move never slips ahead of a
    // press or release. If pointers 1, 2 and 1 move in turn, two events remain, the first with
    // pointer 1's latest position.
    for (auto earlier = queue.rbegin(); earlier != queue.rend() && earlier->kind == Kind::Move; ++earlier) {
        if (earlier->pointerId == pointerId) {
            earlier->position = position;
            return;
        }
    }
    queue.push_back({.kind = Kind::Move, .pointerId = pointerId, .position = position});
}

void Input::QueuePointerUp(int pointerId, Vec2 position) {
    queue.push_back({.kind = Kind::Up, .pointerId = pointerId, .position = position});
}

void Input::QueueWheel(Vec2 position, float notches) {
    queue.push_back({.kind = Kind::Wheel, .position = position, .notches = notches});
}

void Input::QueueKey(Key key, bool isDown) {
    queue.push_back({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

void Input::QueueCancel() {
    queue.push_back({.kind = Kind::Cancel});
}

void Input::Dispatch() {
    // What a handler queues waits for the next frame.
    static std::vector<RawEvent> events;
    events.clear();
    // The queue gets the emptied list back, with its room kept.
    events.swap(queue);

    // A key press thus lasts until the next dispatch, even if the key went up within the same
    // frame.
    pressedKeys = 0;
    EventSystem::CancelPressesIfSwitchedOff();
    for (const RawEvent& event : events) {
        switch (event.kind) {
        case Kind::Down:
            heldPointers.push_back(event.pointerId);
            EventSystem::Press(event.pointerId, event.position, event.button);
            break;
        case Kind::Move:
            EventSystem::Move(event.pointerId, event.position);
            break;
        case Kind::Up:
            std::erase(heldPointers, event.pointerId);
            EventSystem::Release(event.pointerId, event.position);
            break;
        case Kind::Wheel:
            EventSystem::Wheel(event.position, event.notches);
            break;
        case Kind::KeyDown:
            // Must come before `heldKeys` changes: a repeated `KeyDown` of a held key is masked
            // out and does not count as a new press.
            pressedKeys |= Bit(event.key) & ~heldKeys;
            heldKeys |= Bit(event.key);
            break;
        case Kind::KeyUp:
            heldKeys &= ~Bit(event.key);
            break;
        case Kind::Cancel:
            heldPointers.clear();
            heldKeys = 0;
            EventSystem::CancelPresses();
            break;
        }
        // Checked after each event, so that a handler's switching off takes effect before the next
        // one.
        EventSystem::CancelPressesIfSwitchedOff();
    }
}

}  // namespace lumbrel
