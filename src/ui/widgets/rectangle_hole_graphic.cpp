/*
 * Builds a frame of eight vertices and eight triangles between the outer rectangle, converted to
 * this object's space, and its own.
 */
#include "ui/widgets/rectangle_hole_graphic.h"

namespace lumbrel {

void RectangleHoleGraphic::BuildMesh(UIMesh& mesh, float) {
    constexpr Vec2 kCorners[] = {Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight};
    const auto outerCorner = [this](Vec2 corner) {
        const Vec3 world =
            screenRectTransform_.TransformPoint({screenRectTransform_.rect().PointAt(corner), 0});
        return Vec2(object().InverseTransformPoint(world));
    };
    // Takes the bounds of the four converted corners, so a turned object still gets an upright
    // rectangle in its own space.
    Rect outer{outerCorner(kCorners[0]), outerCorner(kCorners[0])};
    for (const Vec2 corner : kCorners) outer = outer.Including(outerCorner(corner));

    for (const Rect& outline : {outer, rectTransform().rect()}) {
        for (const Vec2 corner : kCorners)
            mesh.vertices.push_back({outline.PointAt(corner), {0, 0}, ToBytes(color)});
    }
    // Vertices 0 to 3 are the outer corners and 4 to 7 the inner ones; two triangles fill each
    // side, and none spans the inner four.
    mesh.indices = {0, 1, 4, 1, 4, 5, 1, 5, 6, 1, 2, 6, 2, 6, 7, 2, 7, 3, 7, 3, 4, 0, 4, 3};
}

}  // namespace lumbrel
