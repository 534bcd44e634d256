// Taps that the player feels. This platform has none to give; a port that has would give them here.
#pragma once

#include "lib/haptic_feedback.h"

namespace lumbrel {

struct HapticController {
    static void ImpactFeedback(HapticFeedback::Style /*style*/, float /*delaySeconds*/) {}
};

}  // namespace lumbrel
