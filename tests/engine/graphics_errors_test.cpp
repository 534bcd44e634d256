// The frame's end takes every error that the driver holds, not only the first. A driver may hold one of each
// kind, but the software one that tests draw with holds only the first, so here the driver's answer to the
// error query is followed by the errors that a test queues, as from a driver that holds more.

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <deque>

#include "engine/render/graphics.h"
#include "support/pixel_test.h"

namespace lumbrel {
namespace {

std::deque<GLenum> heldErrors;

}  // namespace
}  // namespace lumbrel

// In place of the driver's, for the whole test program: with no error queued, it is the driver's own.
extern "C" GLenum glGetError() {
    static const auto driversOwn = reinterpret_cast<GLenum (*)()>(dlsym(RTLD_NEXT, "glGetError"));
    if (const GLenum error = driversOwn(); error != GL_NO_ERROR) return error;
    if (lumbrel::heldErrors.empty()) return GL_NO_ERROR;
    const GLenum error = lumbrel::heldErrors.front();
    lumbrel::heldErrors.pop_front();
    return error;
}

namespace lumbrel {
namespace {

using GraphicsErrors = PixelTest;

TEST_F(GraphicsErrors, TheFramesEndTakesThemAllAndReportsTheFirst) {
    constexpr GLenum kNoSuchSwitch = 0;
    glEnable(kNoSuchSwitch);
    heldErrors = {GL_INVALID_VALUE};
    Graphics::Finish();
    EXPECT_EQ(glGetError(), GL_NO_ERROR) << "an error is left for the next frame to be blamed for";
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre("The graphics driver reports error 0x500"));
}

}  // namespace
}  // namespace lumbrel
