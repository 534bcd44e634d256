/*
 * Runs the game frame by frame at the caller's command, with a set screen, seed, locale and clock.
 * Input is queued and has its effect when a later frame runs. Frames can be stepped without
 * drawing, and an offscreen window is made the first time a picture is needed. Once the game asks
 * to quit, the loop is closed and further frames are refused.
 */
#include "driver/driver.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/os/application.h"
#include "engine/os/device.h"
#include "engine/os/log.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "services/services_config.h"

namespace lumbrel {

Driver::Driver(const Options& options) {
    // Connected before anything else, so that errors logged while the game starts are kept too.
    logConnection_ = Log::onLine().Connect([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors_.emplace_back(line);
    });
    Application::urlOpener = [this](const std::string& url) { openedUrls_.push_back(url); };
    Screen::setSize(options.size);
    Random::shared() = Random(options.seed);
    Device::SetLocale(options.locale);
    Calendar::SetNow(options.now);
    ServicesConfig::file = options.servicesFile;
    if (options.savedGame) options.savedGame->Write();
    // Comes last, so the game starts with the settings and the saved game already in place.
    options.start();
}

void Driver::Step(int frames, float frameRate) {
    // Tested before each frame, since any frame may be the one that quits.
    for (int i = 0; i < frames && !hasQuit_; ++i) RunFrame(frameRate, FrameLoop::Drawing::Off);
}

void Driver::Draw(int frames) {
    NeedContext();
    for (int i = 0; i < frames && !hasQuit_; ++i) {
        RunFrame(kFrameRate, FrameLoop::Drawing::On);
        Graphics::Finish();
    }
}

Bitmap Driver::Capture() {
    NeedContext();
    // No frame is run here, so the canvases are brought up to date by hand before the picture is
    // taken.
    Canvas::ForceUpdateAll();
    return Graphics::CaptureFrame();
}

void Driver::Down(int finger, Vec2 point) {
    Input::QueuePointerDown(finger, FlipY(point));
}

void Driver::Move(int finger, Vec2 point) {
    Input::QueuePointerMove(finger, FlipY(point));
}

void Driver::Up(int finger, Vec2 point) {
    Input::QueuePointerUp(finger, FlipY(point));
}

void Driver::Back() {
    // Press and release are queued together as one whole stroke of the key.
    Input::QueueKey(Key::Escape, true);
    Input::QueueKey(Key::Escape, false);
}

void Driver::Resize(Vec2i size) {
    Screen::setSize(size);
}

void Driver::SetNetwork(bool isReachable) {
    Device::isNetworkReachable = isReachable;
}

void Driver::Close() {
    // The flag is set before the loop closes, so a second call does nothing.
    if (!std::exchange(hasQuit_, true)) loop_.Close();
}

void Driver::RunFrame(float frameRate, FrameLoop::Drawing drawing) {
    loop_.RunFrame(1 / frameRate, drawing);
    // onFrame is not called for the frame in which the game quits.
    Application::isQuitting ? Close() : onFrame();
}

void Driver::NeedContext() {
    if (!window_) window_.emplace(Window::Offscreen{});
}

Vec2 FlipY(Vec2 point) {
    // Callers count y from the top and the input from the bottom: on a screen 800 high, 100
    // becomes 700. The height is the one at the time of the call, so a resize counts from the next
    // point on.
    return {point.x, Screen::height() - point.y};
}

}  // namespace lumbrel
