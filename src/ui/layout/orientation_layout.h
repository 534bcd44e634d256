// Components that follow the turning of the device and of the screen.
#pragma once

#include <optional>

#include "engine/scene/rect_transform.h"

namespace lumbrel {

class Canvas;

// Turns the screen as the device is held. A device that lies flat leaves it as it is.
class ScreenRotator final : public Component {
private:
    void Update() override;
};

// Matches a canvas to the screen's width in portrait and to its height in landscape.
class CanvasOrientation final : public Component {
public:
    explicit CanvasOrientation(Canvas& canvas) : canvas_(canvas) { Match(); }

private:
    void Awake() override;
    void Match();

    Canvas& canvas_;
};

// In landscape, takes the place of a reference rectangle. The two should share their parent and pivot.
class LandscapeTransform final : public Component {
public:
    explicit LandscapeTransform(const RectTransform& landscapeTransform)
        : landscapeTransform_(landscapeTransform) {}

private:
    struct TransformParams {
        Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta;

        static TransformParams Of(const RectTransform& rect);
        void ApplyTo(RectTransform& rect) const;
    };

    void Update() override;

    const RectTransform& landscapeTransform_;
    bool isPortrait_ = true;
    std::optional<TransformParams> portraitTransform_;
};

}  // namespace lumbrel
