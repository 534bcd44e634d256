// Runs the whole game with no display, on a fixed clock, and acts on it only as a player or the system could.
// The game's state is static, so a process has one driver in its life.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "driver/saved_game.h"
#include "engine/os/calendar.h"
#include "engine/os/desktop/window.h"
#include "engine/os/frame_loop.h"
#include "engine/render/bitmap.h"
#include "engine/scene/signal.h"

namespace lumbrel {

// What was asked of the driver cannot be done. The game is unharmed and may go on.
class DriverError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class Driver {
public:
    static constexpr float kFrameRate = 60;

    // The data folder is that of Files.
    struct Options {
        Vec2i size{828, 1472};
        std::uint64_t seed = 1;
        std::string locale = "en_US";
        DateTime now = *DateTime::From(2026, 1, 5, 8, 15, 0);
        std::string servicesFile;
        // Written into the data folder first.
        std::optional<SavedGame> savedGame;
        // Builds the first scene.
        std::function<void()> start = StartGame;
    };

    explicit Driver(const Options& options);

    // Raised after every frame that the game outlives.
    Signal<> onFrame;

    // Frames stop coming once the game has quit.
    void Step(int frames = 1, float frameRate = kFrameRate);
    void Draw(int frames = 1);
    // The present state; no time passes.
    Bitmap Capture();

    // Points are window pixels from the top left. Input reaches the game in the next frame.
    void Down(int finger, Vec2 point);
    void Move(int finger, Vec2 point);
    void Up(int finger, Vec2 point);
    void Back();

    void Background() { loop_.GoToBackground(); }
    void Foreground() { loop_.ComeToForeground(); }
    void Resize(Vec2i size);
    void SetNetwork(bool isReachable);

    // As closing the window does. The scene is gone afterwards.
    void Close();
    bool hasQuit() const { return hasQuit_; }

    // The error lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    // The addresses that the game has asked to have opened.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    void RunFrame(float frameRate, FrameLoop::Drawing drawing);
    void NeedContext();

    std::vector<std::string> errors_;
    std::vector<std::string> openedUrls_;
    Connection logConnection_;
    // Opened when something is first drawn, since most runs draw nothing.
    std::optional<Window> window_;
    FrameLoop loop_{AudioDevice::Output::Loopback};
    bool hasQuit_ = false;
};

// Between the driver's points and the game's, which start at the bottom left; the same either way.
Vec2 FlipY(Vec2 point);

}  // namespace lumbrel
