/*
 * Builds the mesh of the menu's background, shaded by height. Without an active window it is one
 * plain rectangle; otherwise it is a closed ring around the window's rounded outline.
 */
#include "ui/menu/menu_backdrop.h"

#include <cmath>
#include <numbers>

#include "lib/transform_extensions.h"
#include "ui/widgets/ui_color.h"

namespace lumbrel {
namespace {

// Anticlockwise, as angles run.
constexpr Vec2 kCorners[] = {Anchor::TopRight, Anchor::TopLeft, Anchor::BottomLeft, Anchor::BottomRight};
constexpr int kArcSteps = 8;
// The opening's edge lies under the window's, which is smoother.
constexpr float kOverlap = 1;

}  // namespace

void MenuBackdrop::BuildMesh(UIMesh& mesh, float) {
    const Rect screen = rectTransform().rect();
    const auto addVertex = [&](Vec2 point) {
        const float height = InverseLerp(screen.min.y, screen.max.y, point.y);
        const Color shade = Lerp(UIColor::uiBackgroundColorC(), UIColor::uiBackgroundColorB(), height);
        // The shade depends on the point's height alone, so both shapes get the same gradient.
        mesh.vertices.push_back({.position = point, .color = ToBytes(shade.WithAlpha(1) * color)});
    };

    if (!window_.active()) {
        for (const Vec2 corner : kCorners) addVertex(screen.PointAt(corner));
        mesh.indices.assign({0, 1, 2, 0, 2, 3});
        return;
    }

    // A strip of triangles between the opening's outline and the corners of the screen.
    const Rect opening = TransformExtensions::GetRectInAnotherSpace(window_, object());
    // The opening may reach past the screen while the window moves; the outer edge then grows with
    // it, so that the strip does not fold over.
    const Rect outer = RectExtensions::Merged(screen, opening);
    const Rect arcCentres{opening.min + cornerRadius_, opening.max - cornerRadius_};
    for (int corner = 0; corner < std::ssize(kCorners); ++corner) {
        for (int step = 0; step <= kArcSteps; ++step) {
            const float angle =
                (corner + static_cast<float>(step) / kArcSteps) * std::numbers::pi_v<float> / 2;
            // Corner 0 sweeps from 0 to 90 degrees and corner 1 goes on from 90, which is why
            // kCorners must stay in this order.
            const Vec2 outward(std::cos(angle), std::sin(angle));
            addVertex(arcCentres.PointAt(kCorners[corner]) + outward * (cornerRadius_ - kOverlap));
            addVertex(outer.PointAt(kCorners[corner]));
        }
    }
    const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        // Inner and outer points alternate, so three in a row make a triangle. The modulo joins
        // the last points to the first and closes the ring.
        mesh.indices.insert(mesh.indices.end(), {i, (i + 1) % count, (i + 2) % count});
    }
}

}  // namespace lumbrel
