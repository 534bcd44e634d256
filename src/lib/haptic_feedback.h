// How strongly the device answers a touch.
#pragma once

namespace lumbrel::inline QuilDev {

struct HapticFeedback {
    enum class Style { Light, Medium, Heavy };
};

}  // namespace lumbrel::inline QuilDev
