/*
 * Computes easing curves and looks them up by enum value. In most families Out is In turned
 * around, and InOut joins the two at the midpoint through Joined. Get wraps the plain functions
 * once in a table indexed by Easing, so the table and the enum must keep the same order.
 */
#include "lib/anim/easing.h"

#include <array>

#include "engine/math/scalar.h"

namespace lumbrel::inline QuilDev {

// Halves the range of u until x is within tolerance of t, then gives y at that u. This needs x to
// rise with u, which holds for a and c within 0..1. For 0.4 and 0.2, u = 0.5 gives x = 0.35; a
// target of 0.5 moves the search to u = 0.75.
float CubicCurve::Evaluate(float t) const {
    constexpr float kTolerance = 0.001f;
    constexpr int kMaxSteps = 32;  // more than a float has bits to halve

    const auto bezier = [](float first, float second, float u) {
        return 3 * first * u * (1 - u) * (1 - u) + 3 * second * u * u * (1 - u) + u * u * u;
    };
    const float target = Clamp01(t);
    float low = 0, high = 1, u = 0.5f;
    for (int step = 0; step < kMaxSteps; ++step) {
        const float x = bezier(a, c, u);
        if (std::abs(target - x) < kTolerance) break;
        (x < target ? low : high) = u;
        u = (low + high) / 2;
    }
    return bezier(b, d, u);
}

namespace EasingFuncs {
namespace {

constexpr CubicCurve kFastOutSlowIn{0.4f, 0, 0.2f, 1};
// Makes the curve dip to about -0.1 near k = 0.42.
constexpr float kBackOvershoot = 1.70158f;
// Larger because Joined halves the result: a dip of about -0.2 comes out as -0.1 again.
constexpr float kBackInOutOvershoot = 2.5949094f;

// One curve squeezed into the first half, another into the second.
float Joined(float (*in)(float), float (*out)(float), float k) {
    // With the quadratic pair, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 0.75 / 2 + 0.5 = 0.875.
    return k < 0.5f ? in(2 * k) / 2 : out(2 * k - 1) / 2 + 0.5f;
}

// One swing takes 0.4 of k. The shift of 0.1 makes the wave -1 at k = 0, so that Elastic::Out
// begins at 0.
float Wave(float k) {
    return std::sin((k - 0.1f) * (2 * kPi) / 0.4f);
}

float PullBack(float k, float overshoot) {
    return k * k * ((overshoot + 1) * k - overshoot);
}

}  // namespace

// clang-format off
float Linear(float k) { return k; }

float Quadratic::In(float k) { return k * k; }
float Quadratic::Out(float k) { return k * (2 - k); }
float Quadratic::InOut(float k) { return Joined(In, Out, k); }

float Cubic::In(float k) { return k * k * k; }
// An odd power keeps the sign of k - 1, so 1 is added; the even power in Quartic::Out has to be
// subtracted from 1.
float Cubic::Out(float k) { return In(k - 1) + 1; }
float Cubic::InOut(float k) { return Joined(In, Out, k); }
float Cubic::FastOutSlowIn(float k) { return kFastOutSlowIn.Evaluate(k); }

float Quartic::In(float k) { return k * k * k * k; }
float Quartic::Out(float k) { return 1 - In(k - 1); }
float Quartic::InOut(float k) { return Joined(In, Out, k); }

float Quintic::In(float k) { return k * k * k * k * k; }
float Quintic::Out(float k) { return In(k - 1) + 1; }
float Quintic::InOut(float k) { return Joined(In, Out, k); }

float Sinusoidal::In(float k) { return 1 - std::cos(k * kPi / 2); }
float Sinusoidal::Out(float k) { return std::sin(k * kPi / 2); }
float Sinusoidal::InOut(float k) { return (1 - std::cos(k * kPi)) / 2; }

// The power alone would give 1/1024 at 0, and Out would miss 1 by as much, hence the exact ends.
float Exponential::In(float k) { return k == 0 ? 0 : std::pow(1024.0f, k - 1); }
float Exponential::Out(float k) { return k == 1 ? 1 : 1 - std::exp2(-10 * k); }
float Exponential::InOut(float k) { return Joined(In, Out, k); }

// The root needs k within -1..1; beyond that the result is NaN.
float Circular::In(float k) { return 1 - std::sqrt(1 - k * k); }
float Circular::Out(float k) { return std::sqrt(1 - (k - 1) * (k - 1)); }
float Circular::InOut(float k) { return Joined(In, Out, k); }

// The ends are exact because the wave is still about 0.001 off at the far one.
float Elastic::In(float k) { return k == 0 || k == 1 ? k : -std::exp2(10 * (k - 1)) * Wave(k - 1); }
float Elastic::Out(float k) { return k == 0 || k == 1 ? k : std::exp2(-10 * k) * Wave(k) + 1; }
float Elastic::InOut(float k) { return Joined(In, Out, k); }

float Back::In(float k) { return PullBack(k, kBackOvershoot); }
float Back::Out(float k) { return 1 - In(1 - k); }
float Back::InOut(float k) {
    return Joined([](float m) { return PullBack(m, kBackInOutOvershoot); },
                  [](float m) { return 1 - PullBack(1 - m, kBackInOutOvershoot); }, k);
}

float Bounce::In(float k) { return 1 - Out(1 - k); }
// Four parabolas that meet at height 1. At k = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1 and
// the second 0.25 + 0.75 = 1.
float Bounce::Out(float k) {
    const auto arc = [k](float peak, float height) { return 7.5625f * (k - peak) * (k - peak) + height; };
    if (k < 1 / 2.75f) return arc(0, 0);
    if (k < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (k < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}
float Bounce::InOut(float k) { return Joined(In, Out, k); }

const Func& Get(Easing easing) {
    static const std::array<Func, 32> cache = {
        Linear,
        Quadratic::In, Quadratic::Out, Quadratic::InOut,
        Cubic::In, Cubic::Out, Cubic::InOut, Cubic::FastOutSlowIn,
        Quartic::In, Quartic::Out, Quartic::InOut,
        Quintic::In, Quintic::Out, Quintic::InOut,
        Sinusoidal::In, Sinusoidal::Out, Sinusoidal::InOut,
        Exponential::In, Exponential::Out, Exponential::InOut,
        Circular::In, Circular::Out, Circular::InOut,
        Elastic::In, Elastic::Out, Elastic::InOut,
        Back::In, Back::Out, Back::InOut,
        Bounce::In, Bounce::Out, Bounce::InOut,
    };
    // A negative value turns into a huge index, so at() throws for it too.
    return cache.at(static_cast<std::size_t>(easing));
}
// clang-format on

}  // namespace EasingFuncs
}  // namespace lumbrel::inline QuilDev
