/*
 * Threads append actions to one queue under a mutex, and Update drains it in the order of arrival,
 * on the thread that calls it.
 */
#include "lib/thread_router.h"

#include <mutex>
#include <optional>
#include <queue>

namespace lumbrel::inline QuilDev {
namespace {

using Action = std::function<void()>;

std::mutex queueMutex;
std::queue<Action> actions;

// The lock is released before the action runs, so an action may itself call RunOnMainThread
// without a deadlock.
std::optional<Action> TakeNext() {
    const std::lock_guard lock(queueMutex);
    if (actions.empty()) return std::nullopt;
    Action next = std::move(actions.front());
    actions.pop();
    return next;
}

}  // namespace

void ThreadRouter::RunOnMainThread(Action action) {
    const std::lock_guard lock(queueMutex);
    actions.push(std::move(action));
}

void ThreadRouter::Update() {
    // Actions queued during the drain run in this same Update.
    while (const std::optional<Action> action = TakeNext()) {
        if (*action) (*action)();
    }
}

}  // namespace lumbrel::inline QuilDev
