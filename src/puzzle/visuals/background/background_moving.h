// Slides and stretches the background as the board tilts, as though the player's gaze went down with it.
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

class CanvasGroup;

// Add it to the panel that slides.
class BackgroundMoving final : public Component {
public:
    // How far the panel rises in the top view, in its own heights.
    static constexpr float maxNormalizedHeight = 0.6f;

    BackgroundMoving(CanvasGroup& alphaContainer, RectTransform& mainGradient)
        : alphaContainer_(alphaContainer), mainGradient_(mainGradient) {}

private:
    void Update() override;

    CanvasGroup& alphaContainer_;
    RectTransform& mainGradient_;
};

}  // namespace lumbrel
