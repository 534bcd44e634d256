// An X server of the test's own, with no screen behind it, for what must be drawn in a real window. It is the
// display of the whole process while it lives. Make it on the main thread: the server ends when the thread
// that made it does, so that it goes with a test that is killed, too.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace lumbrel {

class VirtualDisplay {
public:
    // Of a screen of that many pixels. Throws std::runtime_error when the server cannot start.
    explicit VirtualDisplay(int width = 640, int height = 480);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    pid_t server() const { return server_; }
    // As DISPLAY holds it, such as ":3".
    const std::string& name() const { return name_; }

private:
    pid_t server_ = 0;
    std::string name_;
    std::optional<std::string> previousDisplay_;
};

}  // namespace lumbrel
