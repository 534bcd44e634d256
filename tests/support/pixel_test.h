// The fixture of tests that draw: a context without a display, a frame loop, and ways to judge pixels.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/os/desktop/window.h"
#include "engine/os/frame_loop.h"
#include "engine/render/bitmap.h"
#include "support/log_capture.h"

namespace lumbrel {

class Camera;

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class PixelTest : public testing::Test {
protected:
    explicit PixelTest(Vec2i screenSize = {64, 64});
    // Fails the test if an error was logged and left in `log.errors`.
    ~PixelTest() override;

    // The main camera, ten units before the origin and looking at it along +z. A world unit is ten pixels.
    Camera& AddCamera(Color clearColor = kBlack);

    // At 60 frames a second, without drawing.
    void Step(int frames = 1);

    // Row 0 is the bottom one. Save it with SavePng to look at it.
    Bitmap Capture();

    LogCapture log;

private:
    Window window_{Window::Offscreen{}};
    FrameLoop loop_{AudioDevice::Output::Loopback};
};

// A pixel whose red, green and blue are each within `tolerance` of 255 of the colour's.
testing::Matcher<Color32> IsColor(Color expected, int tolerance = 2);

inline void PrintTo(Color32 c, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace lumbrel
