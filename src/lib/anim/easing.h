// The curves that shape a tween's progress. Each maps 0 to 0 and 1 to 1; some overshoot on the way.
#pragma once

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

}  // namespace lumbrel::inline QuilDev
