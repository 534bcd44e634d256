// The running program as the system knows it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumbrel {

struct Application {
    static constexpr std::string_view identifier = "com.quildev.lumbrel";
    static std::string_view version();

    // Frames a second; 0 follows the display.
    static inline int targetFrameRate = 0;

    // Ends the program after this frame, by way of the background, so that it saves.
    static void Quit() { isQuitting = true; }
    static inline bool isQuitting = false;

    // The system wants the program closed. A program with unsaved work sets `mayQuit` to ask first.
    static void RequestQuit() { isQuitting |= !mayQuit || mayQuit(); }
    static inline std::function<bool()> mayQuit;

    // Shows an address in the system's browser. Callers check that it is one they trust.
    static void OpenUrl(const std::string& url);

    // Set by the back end that has a browser to offer.
    static inline std::function<void(const std::string&)> urlOpener;
};

}  // namespace lumbrel
