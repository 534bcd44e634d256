// Start-up time and peak memory of the game in a real window, against a program that only opens one and draws
// a frame. It needs a display, and both programs on the path.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "table.h"

namespace lumbrel {
namespace {

constexpr int kLaunches = 9;
// The game shows its loading screen this much longer than it needs to.
constexpr double kFixedWaitMs = 1000;

const std::string kBare = "bench-bare-window";
const std::string kGame = "bench-game-window --size 828x1472";

struct Launch {
    double peakMiB = 0;
    std::string lastLine;
};

// Adds the time until the program's first line to `startUp`.
Launch Run(const std::string& command, Samples& startUp) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("Cannot make a pipe");
    std::FILE* const output = fdopen(pipeEnds[0], "r");
    const std::string script = "exec " + command;

    pid_t child = 0;
    char line[200] = "";
    startUp.Time([&] {
        if ((child = fork()) == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            _exit(execlp("sh", "sh", "-c", script.c_str(), nullptr));
        }
        close(pipeEnds[1]);
        std::ungetc(std::fgetc(output), output);
    });
    while (std::fscanf(output, "%199[^\n] ", line) == 1) {
    }
    std::fclose(output);

    int status = -1;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (status != 0) throw std::runtime_error(command + " failed");
    return {usage.ru_maxrss / 1024.0, line};
}

}  // namespace
}  // namespace lumbrel

int main() {
    using namespace lumbrel;

    // The first launch fills the caches of the disk, the fonts and the graphics driver.
    Samples uncounted;
    Run(kGame + " --play", uncounted);
    const Launch played = Run(kGame + " --play", uncounted);

    Samples bareStart, gameStart, barePeak;
    for (int i = 0; i < kLaunches; ++i) {
        barePeak.Add(Run(kBare, bareStart).peakMiB);
        Run(kGame, gameStart);
    }

    Table table;
    const double startUp = gameStart.median() - kFixedWaitMs;
    table.Row("Start-up less its wait / bare window's", startUp / bareStart.median(), 5,
              fmt::format("{:.0f} / {:.0f} ms", startUp, bareStart.median()));
    table.Row("Peak memory above the bare window's, MiB", played.peakMiB - barePeak.median(), 100,
              fmt::format("{:.0f} - {:.0f} MiB over a level; {}", played.peakMiB, barePeak.median(),
                          played.lastLine));
    return table.exitCode();
}
