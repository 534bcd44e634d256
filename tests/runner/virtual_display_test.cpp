// A test that holds a display and is killed, as a timeout kills it, takes the display's server with it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/virtual_display.h"

namespace lumbrel {
namespace {

using namespace std::chrono_literals;

// Enough for a server on a busy machine to see its signal and close.
constexpr auto kTimeToEnd = 10s;

// Whether a child of this process ends within the time; it is reaped if so.
bool EndsWithin(pid_t child, std::chrono::steady_clock::duration time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    for (;;) {
        if (waitpid(child, nullptr, WNOHANG) == child) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
}

// Runs in a child that makes a display, tells its server's process and waits to be killed.
[[noreturn]] void HoldADisplay(int report) {
    try {
        const VirtualDisplay display;
        const pid_t server = display.server();
        if (write(report, &server, sizeof server) == sizeof server) pause();
    } catch (...) {
    }
    _exit(1);
}

TEST(VirtualDisplay, AKilledTestTakesItsServerWithIt) {
    // Whatever the killed test leaves running then becomes a child of this one, to be seen and cleaned up.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t test = fork();
    ASSERT_GE(test, 0);
    if (test == 0) {
        close(report[0]);
        HoldADisplay(report[1]);
    }
    close(report[1]);
    pid_t server = 0;
    const bool isReported = read(report[0], &server, sizeof server) == sizeof server;
    close(report[0]);
    kill(test, SIGKILL);
    waitpid(test, nullptr, 0);
    ASSERT_TRUE(isReported) << "the display did not start";

    const bool ends = EndsWithin(server, kTimeToEnd);
    if (!ends) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    EXPECT_TRUE(ends) << "the server outlived its test";
}

}  // namespace
}  // namespace lumbrel
