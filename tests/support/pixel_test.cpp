/*
 * Sets up a window or a context without a display, and a frame loop, for tests that draw, and
 * fails a test that leaves logged errors behind. A test adds a camera, steps frames without
 * drawing, then captures one and judges its pixels with IsColor.
 */
#include "support/pixel_test.h"

#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace lumbrel {
namespace {

constexpr float kPixelsPerUnit = 10;

// The channel that differs most decides; alpha is not compared.
MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return std::max(
               {std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)})
           <= tolerance;
}

}  // namespace

PixelTest::PixelTest(Vec2i screenSize, Surface surface) : window_(Open(screenSize, surface)) {
    Screen::setSize(screenSize);
}

PixelTest::~PixelTest() {
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Runs while window_ is being initialized. display_ is declared before it, so it can be filled
// here and outlives the window.
Window PixelTest::Open(Vec2i size, Surface surface) {
    if (surface == Surface::Offscreen) return Window(Window::Offscreen{});
    // On the test's main thread, whose end ends the display's server.
    display_.emplace();
    return Window(Window::Settings{.size = size});
}

Camera& PixelTest::AddCamera(Color clearColor) {
    Camera& camera = Scene::AddRoot("Camera").Add<Camera>();
    camera.object().setPosition({0, 0, -10});
    // Half the view's height in units: a screen 64 high gives 64 / 10 / 2 = 3.2.
    camera.orthographicSize = Screen::height() / kPixelsPerUnit / 2;
    camera.clearColor = clearColor;
    return camera;
}

void PixelTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) loop_.RunFrame(1 / 60.0f, FrameLoop::Drawing::Off);
}

Bitmap PixelTest::Capture() {
    Canvas::ForceUpdateAll();
    return Graphics::CaptureFrame();
}

testing::Matcher<Color32> IsColor(Color expected, int tolerance) {
    return IsNear(ToBytes(expected), tolerance);
}

}  // namespace lumbrel
