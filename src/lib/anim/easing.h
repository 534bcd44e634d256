// The curves that shape a tween's progress. Each maps 0 to 0 and 1 to 1; some overshoot on the way.
#pragma once

#include <functional>

#include "lib/enum_helper.h"

namespace lumbrel::inline QuilDev {

// clang-format off
LUMBREL_ENUM(Easing, int,
    Linear,
    QuadraticIn, QuadraticOut, QuadraticInOut,
    CubicIn, CubicOut, CubicInOut, CubicFastOutSlowIn,
    QuarticIn, QuarticOut, QuarticInOut,
    QuinticIn, QuinticOut, QuinticInOut,
    SinusoidalIn, SinusoidalOut, SinusoidalInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    CircularIn, CircularOut, CircularInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut);
// clang-format on

// A Bezier curve from (0, 0) to (1, 1) with the control points (a, b) and (c, d).
struct CubicCurve {
    float a, b, c, d;

    // The y at x = t. A t outside 0..1 counts as the nearer end.
    float Evaluate(float t) const;
};

namespace EasingFuncs {

using Func = std::function<float(float)>;

// Throws std::out_of_range for a value that is no member.
const Func& Get(Easing easing);

// clang-format off
float Linear(float k);
namespace Quadratic   { float In(float k), Out(float k), InOut(float k); }
namespace Cubic       { float In(float k), Out(float k), InOut(float k), FastOutSlowIn(float k); }
namespace Quartic     { float In(float k), Out(float k), InOut(float k); }
namespace Quintic     { float In(float k), Out(float k), InOut(float k); }
namespace Sinusoidal  { float In(float k), Out(float k), InOut(float k); }
namespace Exponential { float In(float k), Out(float k), InOut(float k); }
namespace Circular    { float In(float k), Out(float k), InOut(float k); }
namespace Elastic     { float In(float k), Out(float k), InOut(float k); }
namespace Back        { float In(float k), Out(float k), InOut(float k); }
namespace Bounce      { float In(float k), Out(float k), InOut(float k); }
// clang-format on

}  // namespace EasingFuncs
}  // namespace lumbrel::inline QuilDev
