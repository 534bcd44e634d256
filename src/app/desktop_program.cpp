/*
 * Adds the window, data folder and log options to those of the calling program, then runs the
 * command line with a closure that opens the window.
 */
#include "app/desktop_program.h"

#include "engine/os/desktop/desktop.h"
#include "engine/os/log.h"
#include "engine/os/storage/files.h"

namespace lumbrel {

int RunDesktopProgram(CommandLine commandLine, Window::Settings window, const std::function<void()>& start,
                      int argc, const char* const* argv) {
    using Value = std::string_view;
    // The callbacks change the `window` parameter by reference, and the closure below passes on
    // that same object, so an option overrides what the caller set.
    commandLine.options.insert(
        commandLine.options.end(),
        {{"--size", "WxH", "the window's size", [&](Value size) { window.size = ParseWindowSize(size); }},
         {"--fullscreen", "", "fill the display", [&](Value) { window.isFullscreen = true; }},
         {"--data-dir", "DIR", "where progress and settings are kept (default: ~/.local/share/lumbrel)",
          Files::setDataFolder},
         {"--verbose", "", "print the whole log, not only warnings and errors",
          [](Value) { Log::setPrintLevel(Log::Level::Info); }}});
    // Set here for every program, replacing any icon in the caller's settings.
    window.iconAsset = "drawable/ic_launcher.png";
    return commandLine.Run(argc, argv, [&] { RunOnDesktop(window, start); });
}

}  // namespace lumbrel
