// The fixture of tests that draw: a context without a display, or a real window on a display of the test's
// own; a frame loop, and ways to judge pixels.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <ostream>

#include "engine/os/desktop/window.h"
#include "engine/os/frame_loop.h"
#include "engine/render/bitmap.h"
#include "support/log_capture.h"
#include "support/virtual_display.h"

namespace lumbrel {

class Camera;

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class PixelTest : public testing::Test {
protected:
    enum class Surface { Offscreen, Window };

    explicit PixelTest(Vec2i screenSize = {64, 64}, Surface surface = Surface::Offscreen);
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
    Window Open(Vec2i size, Surface surface);

    std::optional<VirtualDisplay> display_;
    Window window_;
    FrameLoop loop_{AudioDevice::Output::Loopback};
};

// A pixel whose red, green and blue are each within `tolerance` of 255 of the colour's.
testing::Matcher<Color32> IsColor(Color expected, int tolerance = 2);

inline void PrintTo(Color32 c, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace lumbrel
