/*
 * Forks a child for each trial, keeps up to `jobs` of them running, and judges them by their wait
 * status alone. When the places are full, the parent waits for whichever child ends first, removes
 * its folder and gives its place to the next trial. A child prints its own result or complaint,
 * and the parent adds the FAILED line, which also covers children killed by a signal.
 */
#include "soak/trial.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>

#include "engine/os/storage/files.h"

namespace lumbrel {
namespace {

constexpr unsigned kLongestSilenceSec = 240;

// Expects the status of an ended child: what did not exit was killed by a signal. SIGALRM is what
// the alarm of ShowSignOfLife sends.
std::string Describe(int status) {
    if (WIFEXITED(status)) return fmt::format("exit code {}", WEXITSTATUS(status));
    return WTERMSIG(status) == SIGALRM ? "it hangs" : strsignal(WTERMSIG(status));
}

std::filesystem::path MakeDataFolder() {
    // mkdtemp writes the real name over the X's in place, so the string must be writable and is
    // the path afterwards.
    std::string name = std::filesystem::temp_directory_path() / "lumbrel-soak-XXXXXX";
    Expect(mkdtemp(name.data()), "Cannot make a folder like {}", name);
    return name;
}

}  // namespace

int RunTrials(const std::vector<Trial>& trials, int jobs) {
    struct Running {
        const Trial* trial;
        std::filesystem::path folder;
    };
    std::map<pid_t, Running> running;
    int failures = 0;

    const auto finishOne = [&] {
        int status = 0;
        // Takes any child of this process, so each one must be in the map: a trial starts its own
        // processes from inside its child, not from here.
        const Running ended = running.extract(wait(&status)).mapped();
        std::filesystem::remove_all(ended.folder);
        if (status == 0) return;
        fmt::print("FAILED {} ({})\n", ended.trial->name, Describe(status));
        ++failures;
    };

    for (const Trial& trial : trials) {
        // Needs `jobs` to be at least 1. With 2, the third trial waits here until one of the first
        // two ends.
        if (std::ssize(running) == jobs) finishOne();
        const std::filesystem::path folder = MakeDataFolder();
        const pid_t process = StartProcess(trial.name, [&] {
            Files::setDataFolder(folder);
            fmt::print("{}: {}\n", trial.name, trial.run());
        });
        running[process] = {&trial, folder};
    }
    while (!running.empty()) finishOne();
    return failures;
}

pid_t StartProcess(const std::string& name, const std::function<void()>& run) {
    // The child gets a copy of unwritten output, which would otherwise be printed twice.
    std::fflush(nullptr);
    const pid_t process = fork();
    Expect(process >= 0, "Cannot start a process: {}", std::strerror(errno));
    if (process > 0) return process;

    try {
        run();
    } catch (const std::exception& failure) {
        fmt::print("{}: {}\n", name, failure.what());
        std::fflush(nullptr);
        // Skips exit handlers and does not flush stdio, hence the flush before it.
        _exit(1);
    }
    std::exit(0);  // by way of the leak check
}

void RunProcess(const std::string& name, const std::function<void()>& run) {
    // Stays nonzero if waitpid fails, so that is a failure too.
    int status = -1;
    waitpid(StartProcess(name, run), &status, 0);
    Expect(status == 0, "{}", Describe(status));
}

void ShowSignOfLife() {
    // A new call replaces the pending alarm. A forked child does not inherit it and has to make
    // its own first call.
    alarm(kLongestSilenceSec);
}

void* MapSharedMemory(std::size_t size) {
    void* const memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
}

}  // namespace lumbrel
