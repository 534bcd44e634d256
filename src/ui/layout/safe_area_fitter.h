// Keeps a stretched rectangle clear of the screen's notches and rounded corners.
#pragma once

#include <optional>

#include "engine/scene/rect_transform.h"

namespace lumbrel {

class SafeAreaFitter final : public Component {
public:
    struct Edges {
        bool fitTop = false, fitBottom = false, fitLeft = false, fitRight = false;
    };
    static constexpr Edges kAllEdges{true, true, true, true};

    // The rectangle's present offsets are those for a screen that is safe all over.
    explicit SafeAreaFitter(Edges edges);

    // Units a pixel, in place of those that the rectangle's world scale gives.
    std::optional<Vec2> customScale;

    void Fit();

private:
    // All that a fit depends on.
    struct Conditions {
        Vec2i screenSize{0};
        Rect safeArea;
        Vec2 unitsPerPixel{0};

        bool operator==(const Conditions&) const = default;
    };

    void Start() override { Fit(); }
    void Update() override { FitIfChanged(); }
    void LateUpdate() override { FitIfChanged(); }
    void OnRectChanged() override { FitIfChanged(); }

    Conditions PresentConditions() const;
    void FitIfChanged();

    const Edges edges_;
    const Vec2 defaultMinOffset_;
    const Vec2 defaultMaxOffset_;
    Conditions last_;
};

}  // namespace lumbrel
