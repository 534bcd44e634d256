// The main thread's side of a watchdog: flags that another thread could watch. None is started.
#pragma once

#include <atomic>

namespace lumbrel {

class FreezeHunter {
public:
    static constexpr int maxFreezesWillSend = 3;

    static inline std::atomic<bool> isMainThreadAlive = true;
    static inline std::atomic<bool> active = false;
    static inline std::atomic<bool> paused = false;
    static inline std::atomic<bool> skipNext = false;
    static inline std::atomic<bool> justSent = false;

    static void Start() {}
    static void Stop() { active = false; }
    static void Pause() { paused = skipNext = true; }
    static void Resume() { paused = false; }
    static void PingFromMainThread();
};

}  // namespace lumbrel
