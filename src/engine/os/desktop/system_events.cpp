/*
 * Drains SDL's event queue on each `Pump` and routes the events to Input, the frame loop, the
 * window or the request to quit. Mouse buttons and fingers become the same kind of pointer, told
 * apart by id: negative for buttons, zero and up for fingers. Pointer positions are turned into
 * Screen's pixels, with y counted from the bottom, before they are queued.
 */
#include "engine/os/desktop/system_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/os/desktop/window.h"
#include "engine/os/frame_loop.h"
#include "engine/os/screen.h"

namespace lumbrel {
namespace {

// Not every video driver wakes for a signal.
constexpr int kLongestSleepMs = 500;
constexpr std::int64_t kNoFinger = INT64_MIN;

struct MouseButton {
    Uint8 code;
    int pointerId;  // fingers count from 0
    PointerButton button;
};

constexpr MouseButton kMouseButtons[] = {
    {SDL_BUTTON_LEFT, -1, PointerButton::Left},
    {SDL_BUTTON_RIGHT, -2, PointerButton::Right},
    {SDL_BUTTON_MIDDLE, -3, PointerButton::Middle},
};

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_DELETE, Key::Delete},
};

}  // namespace

void SystemEvents::Pump() {
    // Given no event to fill, SDL leaves the one that woke it in the queue for the loop below. The
    // timeout lets the caller look at its own state even when nothing arrives.
    if (loop_.isInBackground()) SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void SystemEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:  // also SIGINT and SIGTERM
        Application::RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        // A window event can mean a new size or another display, so Screen is brought up to date
        // before the lifecycle calls.
        window_.UpdateScreen();
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) loop_.GoToBackground();
        if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED
            || event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            // Gaining focus counts too, so this call also comes when the program never left the
            // foreground.
            loop_.ComeToForeground();
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        for (const auto& [code, key] : kKeys) {
            if (code == event.key.keysym.sym) Input::QueueKey(key, event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::QueueWheel(window_.ToScreenPoint({event.wheel.mouseX, event.wheel.mouseY}),
                          event.wheel.preciseY);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        HandleMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleFinger(event);
        break;
    }
}

// Like a finger, a button is a pointer only while it is down.
void SystemEvents::HandleMouse(const SDL_Event& event) {
    for (const MouseButton& mouse : kMouseButtons) {
        if (event.type == SDL_MOUSEMOTION) {
            // A motion event carries the state of all the buttons. It is queued once for each one
            // held, and not at all while the mouse merely hovers.
            if (!(event.motion.state & SDL_BUTTON(mouse.code))) continue;
            Input::QueuePointerMove(mouse.pointerId, window_.ToScreenPoint({event.motion.x, event.motion.y}));
        } else if (event.button.button == mouse.code) {
            const Vec2 point = window_.ToScreenPoint({event.button.x, event.button.y});
            if (event.type == SDL_MOUSEBUTTONDOWN)
                Input::QueuePointerDown(mouse.pointerId, point, mouse.button);
            if (event.type == SDL_MOUSEBUTTONUP) Input::QueuePointerUp(mouse.pointerId, point);
        }
    }
}

void SystemEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad's fingers already move the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    const bool isDown = event.type == SDL_FINGERDOWN;
    // The index in `fingers_` is the pointer id. A new finger takes the first free slot, so if 0
    // and 1 are down and 0 lifts, the next touch is 0 again.
    const int id = std::ranges::find(fingers_, isDown ? kNoFinger : finger.fingerId) - fingers_.begin();
    if (id == std::ssize(fingers_)) {
        // A move or lift without a known press has no pointer to act on.
        if (!isDown) return;
        fingers_.emplace_back();
    }
    // Lifting frees the slot but does not erase it, which would shift the ids of fingers still
    // down.
    fingers_[id] = event.type == SDL_FINGERUP ? kNoFinger : finger.fingerId;

    // SDL gives fractions of the window from its top left: on a screen 1000 pixels high, a y of
    // 0.25 becomes 750.
    const Vec2 point = Vec2(finger.x, 1 - finger.y) * Vec2(Screen::size());
    if (isDown) Input::QueuePointerDown(id, point);
    if (event.type == SDL_FINGERMOTION) Input::QueuePointerMove(id, point);
    if (event.type == SDL_FINGERUP) Input::QueuePointerUp(id, point);
}

}  // namespace lumbrel
