#include "support/virtual_display.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

extern char** environ;

namespace lumbrel {

VirtualDisplay::VirtualDisplay() {
    // The server picks a free display itself and writes its number once it takes connections.
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("No pipe for the X server");
    const std::string readyFd = std::to_string(ready[1]);
    const char* const arguments[] = {"Xvfb",       "-displayfd", readyFd.c_str(), "-screen",  "0",
                                     "640x480x24", "-nolisten",  "tcp",           "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure =
        posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);

    std::string display;
    char c = 0;
    while (failure == 0 && read(ready[0], &c, 1) == 1 && c != '\n') display += c;
    close(ready[0]);
    if (failure != 0 || display.empty()) {
        if (failure == 0) waitpid(server_, nullptr, 0);
        throw std::runtime_error("Xvfb, the virtual X server, did not start");
    }
    if (const char* const previous = std::getenv("DISPLAY")) previousDisplay_ = previous;
    setenv("DISPLAY", (":" + display).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (previousDisplay_) {
        setenv("DISPLAY", previousDisplay_->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

}  // namespace lumbrel
