// Work spread over frames, written as a coroutine and run by Component::StartRoutine:
//
//     Routine Door::Open() {
//         Unlock();
//         co_await NextFrame();
//         Swing();
//         co_await Wait(2);
//     }
#pragma once

#include <coroutine>
#include <utility>

namespace lumbrel {

// Resumes in the first later frame by which this many seconds have passed.
struct Wait {
    explicit Wait(float duration) : seconds(duration) {}
    float seconds;
};

inline Wait NextFrame() {
    return Wait(0);
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            waitLeft = wait.seconds;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        float waitLeft = 0;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool isDone() const { return frame_.done(); }

    // Lets time pass, and runs the next step if its wait is over.
    void Advance(float seconds) {
        if ((frame_.promise().waitLeft -= seconds) <= 0) frame_.resume();
    }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace lumbrel
