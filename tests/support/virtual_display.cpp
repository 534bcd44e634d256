#include "support/virtual_display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace lumbrel {

VirtualDisplay::VirtualDisplay(int width, int height) {
    // The server picks a free display itself and writes its number once it takes connections.
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("No pipe for the X server");
    const std::string readyFd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const char* const arguments[] = {"Xvfb",         "-displayfd", readyFd.c_str(), "-screen",  "0",
                                     screen.c_str(), "-nolisten",  "tcp",           "-noreset", nullptr};
    const pid_t test = getpid();
    server_ = fork();
    if (server_ == 0) {
        // The server ends with the test, also with one that is killed and so runs no destructor. Little is
        // done here but calls to the kernel: the test may have threads. Should the test have died before
        // the request, the server would have a new parent already.
        const int quiet = open("/dev/null", O_WRONLY);
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && getppid() == test && quiet >= 0
            && dup2(quiet, STDERR_FILENO) >= 0 && close(quiet) == 0 && close(ready[0]) == 0) {
            execvp(arguments[0], const_cast<char* const*>(arguments));
        }
        _exit(127);
    }
    close(ready[1]);

    std::string display;
    char c = 0;
    while (server_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n') display += c;
    close(ready[0]);
    if (server_ < 0 || display.empty()) {
        if (server_ > 0) waitpid(server_, nullptr, 0);
        throw std::runtime_error("Xvfb, the virtual X server, did not start");
    }
    name_ = ":" + display;
    if (const char* const previous = std::getenv("DISPLAY")) previousDisplay_ = previous;
    setenv("DISPLAY", name_.c_str(), 1);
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
