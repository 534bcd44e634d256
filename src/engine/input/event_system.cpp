/*
 * Follows each held pointer in a slot of its own from press to release, and turns raw positions
 * into calls on the handlers of the objects hit. A press fixes which object gets the press and
 * which gets the drag; later moves change just the current hit and the hover. Handlers run in the
 * middle of these steps and may destroy objects, so objects are kept as handles. Switching the
 * system off leaves a flag, and the presses end at the next check of it.
 */
#include "engine/input/event_system.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace lumbrel {
namespace {

// A finger or mouse button. Slots are reused, so that their lists keep their room.
struct Pointer {
    bool isDown = false;
    PointerEvent event;
    Handle<SceneObject> dragged;
};

std::vector<const Raycaster*> raycasters;
std::vector<Pointer> pointers;
bool isEnabled = true;
bool wasSwitchedOff = false;

Pointer* FindHeld(int pointerId) {
    for (Pointer& pointer : pointers) {
        if (pointer.isDown && pointer.event.pointerId == pointerId) return &pointer;
    }
    return nullptr;
}

// Growing the list may move the slots, so a reference to one must not be kept across a later
// press.
Pointer& FreeSlot() {
    const auto free = std::ranges::find(pointers, false, &Pointer::isDown);
    return free != pointers.end() ? *free : pointers.emplace_back();
}

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.isRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The object itself, or else its nearest ancestor that has such a handler.
template <class Handler>
SceneObject* FindTarget(const Handle<SceneObject>& hit) {
    for (SceneObject* object = hit.get(); object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (AsRunning<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

// A handler may add components to its object, or destroy it.
template <class Handler, class Parameter, class Argument>
void Send(const Handle<SceneObject> target, void (Handler::*method)(Parameter), const Argument& argument) {
    // The handle and the size are checked again each round, so the loop stops once a handler has
    // destroyed the object, and reaches components added meanwhile.
    for (std::size_t i = 0; target && i < target->components().size(); ++i) {
        if (Handler* const handler = AsRunning<Handler>(*target->components()[i]))
            (handler->*method)(argument);
    }
}

bool Holds(const std::vector<Handle<SceneObject>>& list, const Handle<SceneObject>& object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// Compares the old chain of objects with the new one and sends the exits before the enters. Going
// from a button to its sibling on one panel, the button exits, the sibling enters and the panel
// hears nothing. An empty `top` exits everything.
void Hover(PointerEvent& event, const Handle<SceneObject>& top) {
    static std::vector<Handle<SceneObject>> before;
    before = event.hovered;
    event.hovered.clear();
    for (SceneObject* object = top.get(); object; object = object->parent())
        event.hovered.emplace_back(object);

    for (const auto& object : before) {
        if (!Holds(event.hovered, object)) Send(object, &HoverHandler::OnPointerExit, event);
    }
    for (const auto& object : event.hovered) {
        if (!Holds(before, object)) Send(object, &HoverHandler::OnPointerEnter, event);
    }
}

void Aim(PointerEvent& event, Vec2 position) {
    event.delta = position - event.position;
    event.position = position;
    event.currentHit = EventSystem::Raycast(position);
}

void BeginDragIfDue(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (event.isDragging || !pointer.dragged) return;
    // Measured straight from where the press began, not along the path. With a threshold of 10,
    // going from (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (glm::distance(event.position, event.pressPosition) < EventSystem::dragThreshold) return;

    event.isDragging = true;
    Send(pointer.dragged, &DragHandler::OnBeginDrag, event);
    // An object that handles both keeps its press during the drag and gets its `OnPointerUp` from
    // `Lift`.
    if (event.pressed != pointer.dragged) {
        Send(event.pressed, &PressHandler::OnPointerUp, event);
        event.pressed = {};
    }
}

void Lift(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    // On a plain release `hovered` is still filled here, while `Cancel` has emptied it; a handler
    // can tell a click by that.
    Send(event.pressed, &PressHandler::OnPointerUp, event);
    event.pressed = {};
    if (event.isDragging) Send(pointer.dragged, &DragHandler::OnEndDrag, event);
    Hover(event, {});
    pointer.isDown = false;
}

// The pointer leaves everything first, so that nothing takes its release for a click.
void Cancel(Pointer& pointer) {
    Hover(pointer.event, {});
    Lift(pointer);
}

}  // namespace

void Raycaster::OnEnable() {
    raycasters.push_back(this);
}

void Raycaster::OnDisable() {
    std::erase(raycasters, this);
}

bool EventSystem::enabled() {
    return isEnabled;
}

void EventSystem::setEnabled(bool enabled) {
    // The flag stays set when the system is switched on again at once, so the presses in progress
    // still end.
    wasSwitchedOff |= !enabled;
    isEnabled = enabled;
}

RaycastResult EventSystem::Raycast(Vec2 screenPoint) {
    static std::vector<RaycastResult> hits;
    RaycastResult best;
    int bestPriority = std::numeric_limits<int>::min();
    for (const Raycaster* raycaster : raycasters) {
        const int priority = raycaster->priority();
        if (priority < bestPriority) continue;
        hits.clear();
        raycaster->Raycast(screenPoint, hits);
        // A higher priority wins at any distance; among equals the nearer hit wins, and on a tie
        // the later raycaster. One that hits nothing leaves `bestPriority` alone, so lower ones
        // still get their turn.
        if (hits.empty() || (priority == bestPriority && hits.front().distance > best.distance)) continue;
        best = hits.front();
        bestPriority = priority;
    }
    return best;
}

void EventSystem::Press(int pointerId, Vec2 position, PointerButton button) {
    // Keeps at most one held slot for an id, and comes before the check below so that a stale
    // press ends even while the system is off.
    if (Pointer* const neverReleased = FindHeld(pointerId)) Cancel(*neverReleased);
    if (!isEnabled) return;

    Pointer& pointer = FreeSlot();
    pointer.isDown = true;
    PointerEvent& event = pointer.event;
    event.pointerId = pointerId;
    event.button = button;
    event.isDragging = false;
    // Set before `Aim`, which then finds a delta of zero instead of the distance from the slot's
    // previous press.
    event.position = event.pressPosition = position;
    Aim(event, position);
    event.pressHit = event.currentHit;
    Hover(event, event.currentHit.object);

    // The two searches are separate: on a button inside a scrolling list, the button can take the
    // press and the list the drag.
    event.pressed = FindTarget<PressHandler>(event.pressHit.object);
    pointer.dragged = FindTarget<DragHandler>(event.pressHit.object);
    Send(event.pressed, &PressHandler::OnPointerDown, event);
    Send(pointer.dragged, &DragHandler::OnDragPossible, event);
}

void EventSystem::Move(int pointerId, Vec2 position) {
    Pointer* const pointer = FindHeld(pointerId);
    if (!pointer || pointer->event.position == position) return;

    PointerEvent& event = pointer->event;
    Aim(event, position);
    // The drag comes before the hover: a fast swipe over a list must not slide the press to the next button.
    BeginDragIfDue(*pointer);
    Hover(event, event.currentHit.object);
    if (event.isDragging) Send(pointer->dragged, &DragHandler::OnDrag, event);
}

void EventSystem::Release(int pointerId, Vec2 position) {
    // The last stretch may still start a drag. Its handlers may also switch the system off, hence
    // the check and the fresh lookup before the release counts.
    Move(pointerId, position);
    CancelPressesIfSwitchedOff();
    Pointer* const pointer = FindHeld(pointerId);
    if (!pointer) return;

    // What is under a still finger may have changed since it came down.
    Aim(pointer->event, position);
    Hover(pointer->event, pointer->event.currentHit.object);
    Lift(*pointer);
}

void EventSystem::Wheel(Vec2 position, float notches) {
    if (isEnabled) Send(FindTarget<WheelHandler>(Raycast(position).object), &WheelHandler::OnWheel, notches);
}

void EventSystem::CancelPresses() {
    for (Pointer& pointer : pointers) {
        if (pointer.isDown) Cancel(pointer);
    }
}

void EventSystem::CancelPressesIfSwitchedOff() {
    // The flag is cleared first, so a handler that switches the system off during the cancelling
    // is noticed at the next check.
    if (std::exchange(wasSwitchedOff, false)) CancelPresses();
}

}  // namespace lumbrel
