// The outline of the tile area: a closed line round its edge and round every hole. It flashes when a tower
// runs into it, and its points are what the board is centred and measured by.
#pragma once

#include <optional>
#include <span>

#include "engine/render/line_renderer.h"
#include "lib/grid_2d.h"
#include "lib/scene_objects_pool.h"
#include "puzzle/logic/grid.h"

namespace lumbrel {

struct VisualSetSO;

class Border final : public Component {
public:
    explicit Border(Template<LineRenderer> line) : line_(std::move(line)) {}

    void Init();
    void RemakeBorder(const Grid& grid);
    void ApplyVisualSet(const VisualSetSO& visualSet);

    // In board space, loop after loop: clockwise round the tiles, the other way round holes.
    std::span<const Vec3> allPoints() const { return allPoints_; }

    float alpha() const { return alpha_; }
    void setAlpha(float alpha);

private:
    struct CWEdge;

    void LateUpdate() override;
    void TraceLoop(const Grid& grid, const CWEdge& start, std::vector<Vec3>& points);

    const Template<LineRenderer> line_;
    std::optional<SceneObjectsPool<LineRenderer>> linesPool_;
    std::shared_ptr<Material> material_;  // shared by the lines
    const VisualSetSO* visualSet_ = nullptr;

    std::vector<Vec3> allPoints_;
    // By an edge's doubled middle.
    Grid2D<bool> usedEdgesMap_{20, 20};
    float alpha_ = 0;
};

}  // namespace lumbrel
