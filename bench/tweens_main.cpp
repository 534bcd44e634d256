// What a tween costs: 10,000 of them a frame, against a bare loop that does the same sums.

#include "allocations.h"
#include "lib/anim/anims.h"
#include "table.h"

namespace {

using namespace lumbrel;

constexpr int kTweens = 10'000;
constexpr int kFrames = 500;
constexpr float kFrameTime = 1 / 60.0f;
// Twice the measured run: 500 frames take about 8.3 of 16.7 seconds, so no tween ends while it is
// being timed.
constexpr float kDuration = 2 * kFrames * kFrameTime;

struct BareTween {
    float start, end, duration, time;
    float* target;
};

[[gnu::noinline]] void Step(std::vector<BareTween>& tweens) {
    for (BareTween& tween : tweens) {
        tween.time = std::min(tween.time + kFrameTime, tween.duration);
        // A cubic ease-out: k runs from -1 to 0, so halfway through, k = -0.5 gives 1 - 0.125 =
        // 0.875 of the way.
        const float k = tween.time / tween.duration - 1;
        *tween.target = LerpUnclamped(tween.start, tween.end, k * k * k + 1);
    }
}

[[gnu::noinline]] void Step(std::vector<Anim>& tweens) {
    for (const Anim& tween : tweens) {
        // Set afresh for each tween, so that nothing NextFrame does to it reaches the next one.
        float deltaTime = kFrameTime;
        tween->NextFrame(deltaTime);
    }
}

}  // namespace

int main() {
    // Sized once and never grown, because the bare tweens keep pointers into it and the others'
    // setters keep references.
    std::vector<float> values(kTweens);
    std::vector<BareTween> bare;
    std::vector<Anim> tweens;
    for (float& value : values) {
        const auto end = static_cast<float>(bare.size());
        bare.push_back({0, end, kDuration, 0, &value});
        tweens.push_back(Anims::FloatTween(0, end, [&value](float v) { value = v; }).SetDuration(kDuration));
        tweens.back()->StartAnimation();
    }

    Samples bareTime, tweenTime;
    long allocations = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        bareTime.Time([&] { Step(bare); });
        // The count sits inside the timing, so the sample that Time stores afterwards, which may
        // grow its vector, is left out.
        tweenTime.Time([&] { allocations += AllocationsOf([&] { Step(tweens); }); });
    }

    Table table;
    table.Row("10,000 tweens / bare loop", tweenTime.median() / bareTime.median(), 10,
              fmt::format("{:.3f} / {:.3f} ms", tweenTime.median(), bareTime.median()));
    table.Row("Allocations by tweens", allocations, 0, fmt::format("{} frames", kFrames));
    return table.exitCode();
}
