/*
 * Feeds ribbon points to the painter and then has them drawn with the renderer's material. A line
 * takes its points from its owner, while a trail gathers its own in LateUpdate and lets them
 * expire by age.
 */
#include "engine/render/line_renderer.h"

#include "engine/os/frame_clock.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {

LineRenderer::LineRenderer() : Renderer(std::make_shared<Material>("line")) {}

void LineRenderer::Draw(Painter& painter) const {
    if (material->color().a <= 0) return;
    for (const Vec3 position : positions) {
        painter.AddRibbonPoint({object().TransformPoint(position), widthMultiplier, kWhite});
    }
    painter.DrawRibbon(*material, loop);
}

TrailRenderer::TrailRenderer() : Renderer(std::make_shared<Material>("trail")) {}

void TrailRenderer::LateUpdate() {
    for (Point& point : points_) point.age += FrameClock::deltaTime();
    std::erase_if(points_, [this](const Point& point) { return point.age > time; });

    const Vec3 head = object().position();
    // The distance is taken from the last point kept, not the last frame, so slow movement adds
    // up: at 0.02 units a frame, the third frame leaves a point.
    if (points_.empty() || glm::distance(points_.back().position, head) >= minVertexDistance) {
        points_.push_back({head, 0});
    }
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Draw(Painter& painter) const {
    if (points_.empty()) return;

    const auto add = [&](Vec3 position, float age) {
        const float along = InverseLerp(0, time, age);
        painter.AddRibbonPoint(
            {position, widthMultiplier * widthCurve.Evaluate(along), colorGradient.Evaluate(along)});
    };
    for (const Point& point : points_) add(point.position, point.age);
    // The newest point may lie a little behind, so the ribbon is carried on to where the object is
    // now.
    add(object().position(), points_.back().age);
    painter.DrawRibbon(*material, false);
}

}  // namespace lumbrel
