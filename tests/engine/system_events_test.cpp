/*
 * Feeds hand-made SDL events through the real SDL queue and checks what a component in the scene
 * has noticed one frame later. The fixture builds a window, a frame loop and a canvas whose image
 * catches the pointer. A delivery queues its events, pumps them into the engine, runs a frame
 * without drawing and takes away the log, so an expectation covers just its own batch. The last
 * test stands apart and checks how locale names are split into language and country.
 */
#include "engine/os/desktop/system_events.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/os/desktop/window.h"
#include "engine/os/device.h"
#include "engine/os/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace lumbrel {
namespace {

using testing::ElementsAre;

// Pointer, pause and key notices go into one list of strings, so the tests can compare their order
// across kinds as well as their content.
class Witness final : public Component, public PressHandler {
public:
    std::vector<std::string> seen;

private:
    void OnPointerDown(const PointerEvent& event) override {
        seen.push_back(fmt::format("down {} at {} {}", event.pointerId, event.position.x, event.position.y));
    }
    void OnPointerUp(const PointerEvent& event) override {
        seen.push_back(fmt::format("up {}", event.pointerId));
    }
    void OnApplicationPause(bool isBackground) override { seen.push_back(isBackground ? "away" : "back"); }
    void Update() override {
        if (Input::WasPressedThisFrame(Key::Escape)) seen.push_back("escape");
    }
};

// A witness covers a screen of 100 x 200.
class Desktop : public testing::Test {
protected:
    Desktop() {
        // The window member already exists here and may have raised events of its own. Pumping
        // brings those into the queue, where the flush can drop them before the first delivery.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Screen::setSize({100, 200});
        RectTransform& canvas = Scene::AddRoot("Interface").AddRect("Canvas");
        canvas.Add<Canvas>(Canvas::Settings{});
        RectTransform& surface = canvas.AddRect("Surface").Fill();
        surface.Add<Image>().raycastTarget = true;
        witness_ = &surface.Add<Witness>();
    }

    // What the witness sees of these events in the next frame.
    std::vector<std::string> Deliver(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        events_.Pump();
        loop_.RunFrame(0.02f, FrameLoop::Drawing::Off);
        return std::exchange(witness_->seen, {});
    }

    // SDL gives finger positions as fractions from the top left, while the witness reports units
    // from the bottom left: (0.5, 0.75) on 100 x 200 becomes (50, 50).
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

private:
    const Window window_{Window::Offscreen{}};
    FrameLoop loop_{AudioDevice::Output::Loopback};
    SystemEvents events_{window_, loop_};
    Witness* witness_ = nullptr;
};

TEST_F(Desktop, EachFingerKeepsASmallIdUntilItLifts) {
    EXPECT_THAT(
        Deliver({Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 9002, 0.5f, 0.75f)}),
        ElementsAre("down 0 at 25 150", "down 1 at 50 50"));
    // Finger 7 never went down, so its lift leaves no trace. Lifting 9001 frees id 0, which 9003
    // takes over while 9002 still holds 1.
    EXPECT_THAT(Deliver({Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f), Finger(SDL_FINGERUP, 7, 0, 0),
                         Finger(SDL_FINGERDOWN, 9003, 0.5f, 0.5f), Finger(SDL_FINGERUP, 9002, 0.5f, 0.75f)}),
                ElementsAre("up 0", "down 0 at 50 100", "up 1"));
}

TEST_F(Desktop, MinimisingStopsTheFramesAndLiftsTheFingers) {
    Deliver({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
    // The lift of the held finger is not reported yet; it comes out as "up 0" after the return, as
    // does the Escape pressed meanwhile.
    EXPECT_THAT(Deliver({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}), ElementsAre("away"));
    EXPECT_THAT(Deliver({{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}}), ElementsAre());
    // Restoring and gaining focus are two events, but they must give a single "back".
    EXPECT_THAT(Deliver({WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}),
                ElementsAre("back", "up 0", "escape"));

    Deliver({{.type = SDL_QUIT}});
    EXPECT_TRUE(Application::isQuitting);
}

TEST(Device, ReadsTheSystemsLocaleNames) {
    // The encoding after the dot and the modifier after the @ are dropped, the first entry of a
    // colon list counts, and "C" falls back to English. An empty country must replace the one from
    // the row before.
    for (const auto& [name, language, country] : {std::tuple{"pt_BR.UTF-8", "pt", "BR"},
                                                  {"de:en_GB", "de", ""},
                                                  {"ca_ES@valencia", "ca", "ES"},
                                                  {"C.UTF-8", "en", ""}}) {
        Device::SetLocale(name);
        EXPECT_EQ(Device::languageCode, language);
        EXPECT_EQ(Device::countryCode, country);
    }
}

}  // namespace
}  // namespace lumbrel
