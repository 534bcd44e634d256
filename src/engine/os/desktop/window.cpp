/*
 * Opens an SDL window with an OpenGL ES 3.0 context, visible or offscreen, and carries its size
 * and refresh rate over to Screen. Each way of opening sets its hints before SDL_Init, which picks
 * the video driver by them, and then goes through `Open`. `GpuObject::isContextAlive` is set once
 * the context exists and cleared before it is deleted.
 */
#include "engine/os/desktop/window.h"

#include <SDL.h>

#include "engine/os/application.h"
#include "engine/os/muted_errors.h"
#include "engine/os/screen.h"
#include "engine/os/storage/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen_target.h"

namespace lumbrel {
namespace {

constexpr Vec2 kPortraitShape{9 / 16.0f, 1};
constexpr float kShareOfDisplay = 0.88f;
constexpr Vec2i kSmallestDisplay{640, 480};

// Call it straight after the SDL call that failed, since a later one may replace the text of
// SDL_GetError.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void StartVisibleVideo() {
    std::string drivers;
    if (std::getenv("DISPLAY")) drivers += "x11,";
    if (std::getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    // SDL tries the drivers in this order, so kmsdrm, which draws without a display server, comes
    // last.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, (drivers + "kmsdrm").c_str());

    // The desktop finds the program's entry and icon by these.
    for (const char* const name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        // The final 0 keeps a value that the environment already has.
        setenv(name, std::string(Application::identifier).c_str(), 0);
    }
    // Touches already arrive as finger events; as mouse events too, each would be queued twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    SDL_StopTextInput();
}

// An X server without working OpenGL answers with an error, for which Xlib ends the program in words of its
// own. While this lives such errors are passed over, so that SDL gets to report the failure.
class ForgivenXErrors {
public:
    ForgivenXErrors() {
        if (setHandler_) previous_ = setHandler_([](void*, void*) { return 0; });
    }
    ~ForgivenXErrors() {
        // The handler is put back before the library is released.
        if (setHandler_) setHandler_(previous_);
        SDL_UnloadObject(xlib_);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    // Null under any driver but x11, and then the class changes nothing. It must stay declared
    // before `setHandler_`, whose initializer uses it.
    void* const xlib_ =
        SDL_GetCurrentVideoDriver() == std::string_view("x11") ? SDL_LoadObject("libX11.so.6") : nullptr;
    const SetHandler setHandler_ =
        xlib_ ? reinterpret_cast<SetHandler>(SDL_LoadFunction(xlib_, "XSetErrorHandler")) : nullptr;
    Handler previous_ = nullptr;
};

Vec2i ComfortableSize() {
    SDL_Rect display{};
    SDL_GetDisplayUsableBounds(0, &display);
    // If SDL cannot tell the bounds, `display` stays zero and the smallest display stands in.
    const Vec2 room = Vec2(glm::max(Vec2i(display.w, display.h), kSmallestDisplay)) * kShareOfDisplay;
    // The height is bounded by the room's height and by what its width allows. For 1920x1080 the
    // room is 1689.6 by 950.4; the width would allow 3003, so the window becomes about 534 by 950.
    return kPortraitShape * std::min(room.y, room.x / kPortraitShape.x);
}

// Also without a window manager, which would see to it.
Vec2i FullSize() {
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    return {display.w, display.h};
}

}  // namespace

// Once the delegated constructor has finished, the destructor runs even if a later step here
// throws, so SDL is still shut down.
Window::Window(const Settings& settings) : Window() {
    StartVisibleVideo();
    Open(settings.title, settings.isFullscreen ? FullSize() : settings.size.value_or(ComfortableSize()),
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI
             | (settings.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!settings.iconAsset.empty()) SetIcon(settings.iconAsset);
    // Needs the context that `Open` has just made current. SDL gives 0 when the interval was
    // accepted.
    waitsForDisplay_ = SDL_GL_SetSwapInterval(1) == 0;
    UpdateScreen();
}

Window::Window(Offscreen) : Window() {
    // Override priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SIGINT and SIGTERM keep their usual effect and do not become quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot draw without a display");
    Open("", {1, 1}, SDL_WINDOW_HIDDEN);
    ScreenTarget::isOffscreen = true;
}

Window::~Window() {
    GpuObject::isContextAlive = false;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::Open(const std::string& title, Vec2i size, unsigned flags) {
    // These attributes only affect what is created after them, so they come before the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The scene has a depth buffer of its own, and the interface drawn over it tests no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const MutedErrors muted;
    // Asks SDL for the driver in use, so video must be running by now.
    const ForgivenXErrors forgiven;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Covers both failures, since without a window `context_` also stays null.
    if (!context_) Fail("OpenGL ES 3.0 is not available");
    GpuObject::isContextAlive = true;
}

void Window::SetIcon(const std::string& asset) {
    Bitmap icon = Bitmap::LoadPng(Files::Asset(asset));
    // SDL wants the top row first, so rows are swapped in pairs from the outside in. With an odd
    // height the middle row stays put.
    for (int y = 0; y < icon.height() / 2; ++y) {
        std::swap_ranges(&icon.at(0, y), &icon.at(0, y) + icon.width(), &icon.at(0, icon.height() - 1 - y));
    }
    // The surface borrows the pixels of `icon`, which must outlive it. The window keeps a copy, so
    // both can go afterwards.
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(), 32,
                                           icon.width() * sizeof(Color32), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::UpdateScreen() const {
    Vec2i pixels(0);
    // Real pixels, which on a high-density display can outnumber the desktop's units.
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    Screen::setSize(pixels);

    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    // SDL reports 0 for an unknown rate; the earlier value then stays.
    if (mode.refresh_rate > 0) Screen::refreshRate = mode.refresh_rate;
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
    Vec2i size(0);
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // `max` avoids a division by zero. In a window of 400x800 units with 800x1600 pixels, the
    // point (100, 200) becomes (200, 1200).
    const Vec2 fraction = windowPoint / Vec2(glm::max(size, 1));
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::size());
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace lumbrel
