// The program's record of how the screen is turned. Add it before the components that read it.
#pragma once

#include "engine/os/screen.h"
#include "engine/scene/component.h"

namespace lumbrel {

class ScreenOrientationController final : public Component {
public:
    static inline Signal<ScreenOrientation> onOrintationChanged;

    // Takes the screen's orientation without telling anyone.
    static void Init() { orientation_ = Screen::orientation(); }

    // Unknown, and so not portrait, until the first check.
    static ScreenOrientation orientation() { return orientation_; }
    static bool isPortrait() { return IsPortrait(orientation_); }

private:
    void Update() override {
        if (orientation_ == Screen::orientation()) return;
        orientation_ = Screen::orientation();
        onOrintationChanged(orientation_);
    }

    static inline ScreenOrientation orientation_ = ScreenOrientation::Unknown;
};

}  // namespace lumbrel
