// Holds the stand-ins' answers back until a later frame, as the way to a server would.
#pragma once

#include <deque>
#include <functional>

#include "engine/os/frame_clock.h"

namespace lumbrel {

// What a stand-in does with a kind of request. Where a service knows no cancelling, Cancel is a failure.
enum class Outcome { Succeed, Fail, Cancel, NeverAnswer };

class ReplyQueue {
public:
    void Post(Outcome outcome, std::function<void()> reply) {
        if (outcome != Outcome::NeverAnswer) replies_.push_back({FrameClock::frameCount(), std::move(reply)});
    }

    // Calls back with these arguments, unless there is no callback.
    template <class Callback, class... Args>
    void Answer(Outcome outcome, Callback callback, Args... args) {
        if (callback) Post(outcome, [=] { callback(args...); });
    }

    // Gives the answers of earlier frames, in order.
    void Deliver() {
        while (!replies_.empty() && replies_.front().frame < FrameClock::frameCount()) {
            const std::function<void()> reply = std::move(replies_.front().reply);
            replies_.pop_front();
            reply();
        }
    }

private:
    struct Pending {
        int frame;
        std::function<void()> reply;
    };

    std::deque<Pending> replies_;
};

}  // namespace lumbrel
