// The game's state is static, so every trial has a process of its own, with a data folder of its own.
#pragma once

#include <fmt/core.h>
#include <sys/types.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumbrel {

struct Trial {
    std::string name;
    // Gives a line about what it did, or throws.
    std::function<std::string()> run;
};

// Prints a line for each as it ends, and returns how many failed.
int RunTrials(const std::vector<Trial>& trials, int jobs);

// Fails the trial.
template <class... Args>
void Expect(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(complaint, std::forward<Args>(args)...));
}

// ---- For a trial that starts the game more than once

// The process exits with 0 if `run` returns, and with 1 after printing what it threw.
pid_t StartProcess(const std::string& name, const std::function<void()>& run);
// Starts one and waits for it. Fails the trial if it fails.
void RunProcess(const std::string& name, const std::function<void()>& run);

// Kills this process unless called again within a few minutes, so that a hang is a failure.
void ShowSignOfLife();

void* MapSharedMemory(std::size_t size);

// An object that the processes started from here on share. It lasts as long as they do.
template <class T>
T& MakeShared() {
    static_assert(std::is_trivially_destructible_v<T>);
    return *new (MapSharedMemory(sizeof(T))) T();
}

}  // namespace lumbrel
