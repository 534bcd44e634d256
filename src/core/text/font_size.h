// The standard sizes of the interface's kinds of text.
#pragma once

#include <array>

namespace lumbrel {

// A `Custom` label keeps a size of its own.
enum class FontSize { Custom, Button, Popup, TutorialTip, ModeButton, Crystals };

class FontSizeValues {
public:
    // Puts the standard sizes in place. They are there from the start, too.
    static void Init() { sizes_ = kStandardSizes; }

    static float Get(FontSize fontSize) { return sizes_[static_cast<std::size_t>(fontSize)]; }

private:
    static constexpr std::array<float, 6> kStandardSizes = {0, 43, 40, 40, 45, 48};
    static inline std::array sizes_ = kStandardSizes;
};

}  // namespace lumbrel
