// The program's one window and its drawing context. It keeps Screen current.
#pragma once

#include <optional>
#include <string>

#include "engine/math/vector.h"

struct SDL_Window;

namespace lumbrel {

class Window {
public:
    struct Settings {
        std::string title;
        // In the desktop's own units. Without one, upright and as large as the display comfortably allows.
        std::optional<Vec2i> size;
        bool isFullscreen = false;
        std::string iconAsset;
    };

    // A context that shows nothing and needs no display. It draws at whatever size Screen is given.
    struct Offscreen {};

    // Both throw std::runtime_error, naming the cause.
    explicit Window(const Settings& settings);
    explicit Window(Offscreen);
    Window(const Window&) = delete;
    ~Window();

    // Takes over the window's size and its display's refresh rate.
    void UpdateScreen() const;

    // Screen pixels from a point in the desktop's units, counted from the window's top left.
    Vec2 ToScreenPoint(Vec2 windowPoint) const;

    // Shows what was drawn.
    void Present();
    bool waitsForDisplay() const { return waitsForDisplay_; }

private:
    Window() = default;

    void Open(const std::string& title, Vec2i size, unsigned flags);
    void SetIcon(const std::string& asset);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool waitsForDisplay_ = false;
};

}  // namespace lumbrel
