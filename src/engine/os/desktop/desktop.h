// Runs a scene in a real window, in real time.
#pragma once

#include <functional>

#include "engine/os/desktop/window.h"

namespace lumbrel {

// Calls `start` to build the scene, and returns once the program has been asked to quit and has saved.
void RunOnDesktop(const Window::Settings& settings, const std::function<void()>& start);

}  // namespace lumbrel
