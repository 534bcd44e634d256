// The `main` of a program with a window: its options, its window and its frames.
#pragma once

#include <functional>

#include "engine/os/command_line.h"
#include "engine/os/desktop/window.h"

namespace lumbrel {

// Adds the options of the window and the data folder to the program's own. `start` builds the first scene.
// Gives the exit code.
int RunDesktopProgram(CommandLine commandLine, Window::Settings window, const std::function<void()>& start,
                      int argc, const char* const* argv);

}  // namespace lumbrel
