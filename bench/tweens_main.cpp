// What a tween costs: 10,000 of them a frame, against a bare loop that does the same sums.
// Fails when they allocate, or take more than ten times as long.

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "lib/anim/anims.h"

namespace {

using namespace lumbrel;

constexpr int kTweens = 10'000;
constexpr int kFrames = 500;
constexpr float kFrameTime = 1 / 60.0f;
constexpr float kDuration = 2 * kFrames * kFrameTime;
constexpr double kMostRatio = 10;

long allocations = 0;

struct BareTween {
    float start, end, duration, time;
    float* target;
};

[[gnu::noinline]] void Step(std::vector<BareTween>& tweens) {
    for (BareTween& tween : tweens) {
        tween.time = std::min(tween.time + kFrameTime, tween.duration);
        const float k = tween.time / tween.duration - 1;
        *tween.target = LerpUnclamped(tween.start, tween.end, k * k * k + 1);
    }
}

[[gnu::noinline]] void Step(std::vector<Anim>& tweens) {
    for (const Anim& tween : tweens) {
        float deltaTime = kFrameTime;
        tween->NextFrame(deltaTime);
    }
}

// The fastest frame, which is the one that the rest of the machine disturbed least.
template <class Tweens>
double NanosecondsEach(Tweens& tweens) {
    using Clock = std::chrono::steady_clock;
    auto best = Clock::duration::max();
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = Clock::now();
        Step(tweens);
        best = std::min(best, Clock::now() - start);
    }
    return std::chrono::duration<double, std::nano>(best).count() / kTweens;
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main() {
    std::vector<float> values(kTweens);
    std::vector<BareTween> bare;
    std::vector<Anim> tweens;
    for (float& value : values) {
        const auto end = static_cast<float>(bare.size());
        bare.push_back({0, end, kDuration, 0, &value});
        tweens.push_back(Anims::FloatTween(0, end, [&value](float v) { value = v; }).SetDuration(kDuration));
        tweens.back()->StartAnimation();
    }

    allocations = 0;
    const double bareTime = NanosecondsEach(bare);
    const double tweenTime = NanosecondsEach(tweens);
    const long allocated = allocations;

    const double ratio = tweenTime / bareTime;
    fmt::print("{} tweens: {:.1f} ns each, {:.1f} times a bare loop (at most {}); {} allocations\n", kTweens,
               tweenTime, ratio, kMostRatio, allocated);
    return ratio <= kMostRatio && allocated == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
