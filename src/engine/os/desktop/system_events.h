// Turns what the desktop reports into queued input, the lifecycle and the wish to quit.
#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace lumbrel {

class FrameLoop;
class Window;

class SystemEvents {
public:
    SystemEvents(const Window& window, FrameLoop& loop) : window_(window), loop_(loop) {}

    // Handles all that has happened. In the background it first sleeps until something does.
    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    const Window& window_;
    FrameLoop& loop_;
    // By pointer id; kNoFinger marks a free one.
    std::vector<std::int64_t> fingers_;
};

}  // namespace lumbrel
