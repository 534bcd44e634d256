// Taps that the player feels. This platform has none to give; a port that has would give them here.
#pragma once

namespace lumbrel {

inline namespace QuilDev {
namespace OS {
struct HapticFeedback {
    enum class Style { Light, Medium, Heavy };
};
}  // namespace OS
}  // namespace QuilDev

using OS::HapticFeedback;

struct HapticController {
    static void ImpactFeedback(HapticFeedback::Style /*style*/, float /*delaySeconds*/) {}
};

}  // namespace lumbrel
