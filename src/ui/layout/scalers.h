// Components that scale a part of the interface to suit the shape of the screen.
#pragma once

#include "engine/scene/rect_transform.h"

namespace lumbrel {

// In portrait, scales by how tall a rectangle is for its width. In landscape the scale is 1.
class AspectRationScaler final : public Component {
public:
    struct Settings {
        // Height over width.
        float minAspect = 0;
        float maxAspect = 0;
        float minScale = 1;
        float maxScale = 1;
        // The target still spans its parent after scaling.
        bool scaleWidth = false;
    };

    AspectRationScaler(const RectTransform& aspectRect, RectTransform& scaleTarget, Settings settings)
        : aspectRect_(aspectRect), scaleTarget_(scaleTarget), settings_(settings) {}

private:
    void Awake() override { Scale(); }
    void Update() override;
    void Scale();

    const RectTransform& aspectRect_;
    RectTransform& scaleTarget_;
    const Settings settings_;
    // A window, unlike a phone, can change its height alone.
    Vec2i lastScreenSize_{0};
};

// Covers its parent, and shrinks where the parent is too low to give its content this many units of height.
class MinRectHeight final : public Component {
public:
    explicit MinRectHeight(float minHeight = 800);

private:
    void Start() override { Fit(); }
    void OnRectChanged() override { Fit(); }
    void Fit();

    const float minHeight_;
    bool isRecursion_ = false;
};

// Enlarges its object in landscape, where the canvas makes everything smaller.
class LandscapeScale final : public Component {
public:
    explicit LandscapeScale(float scale) : scale_(scale) {}

private:
    void Update() override;

    const float scale_;
};

}  // namespace lumbrel
