/*
 * Walks the sides of cells that part tile from non-tile, and turns each closed walk into one
 * pooled line. RemakeBorder looks for a starting side that no walk has covered, TraceLoop follows
 * it round and marks what it passes, and the points also gather in allPoints_. Init must run
 * first, since it makes the pool and the one material through which colour and alpha reach all the
 * lines.
 */
#include "puzzle/view/board/border.h"

#include "lib/vector_extensions.h"
#include "puzzle/view/view_utils.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {
namespace {

using VectorExtensions::Rotate90CCW;
using VectorExtensions::Rotate90CW;

constexpr int kUsualLoops = 10;
// Ends a walk that does not come back to its start.
constexpr int kMaxLoopSteps = 1001;
// In cells.
constexpr float pointOffset = 0.1f;
constexpr float kLineWidth = 0.08f;

}  // namespace

// One side of a cell, where cell (x, y) is the unit square round the point (x, y).
struct Border::CWEdge {
    Vec2 a, b;

    Vec2 dir() const { return b - a; }
    // A side's middle lies on a half, so the sum of its ends is whole and serves as a key: the
    // left side of cell (0, 0) gives (-1, 0).
    Vec2i centerHash() const { return VectorExtensions::RoundToInt(a + b); }
    CWEdge Onward(Vec2 direction) const { return {b, b + direction}; }

    // A tile lies to its right, and none to its left.
    bool IsOutline(const Grid& grid) const {
        const auto isTileTowards = [&](Vec2 side) {
            // Half a step sideways from the middle is the neighbour's centre. For the left side of
            // cell (0, 0), going up, right gives (0, 0) and left gives (-1, 0).
            return grid.IsTile(VectorExtensions::RoundToInt((a + b + side) / 2.0f));
        };
        return isTileTowards(Rotate90CW(dir())) && !isTileTowards(Rotate90CCW(dir()));
    }

    bool operator==(const CWEdge&) const = default;
};

void Border::Init() {
    linesPool_.emplace(kUsualLoops, [this]() -> LineRenderer& {
        LineRenderer& line = line_(object());
        // The first line made supplies the copy and later ones take it over, so recolouring leaves
        // the template's own material alone.
        if (!material_) material_ = std::make_shared<Material>(*line.material);
        line.material = material_;
        return line;
    });
    // Counts on the pool having already built a line, since the factory above is what creates
    // material_.
    material_->setColor(kClear);
}

void Border::RemakeBorder(const Grid& grid) {
    usedEdgesMap_.SetRect(-1, -1, 2 * grid.width(), 2 * grid.height());
    usedEdgesMap_.Fill(false);
    allPoints_.clear();
    linesPool_->setActiveCount(0);

    // Every loop passes up the left side of some tile.
    grid.ForEachNormalTilesIndexed([&](Vec2i cell, int) {
        const CWEdge left{Vec2(cell) + Vec2(-0.5f, -0.5f), Vec2(cell) + Vec2(-0.5f, 0.5f)};
        // A loop climbs many left sides; the marks keep it from being traced again from the next
        // one.
        if (!left.IsOutline(grid) || usedEdgesMap_[left.centerHash()]) return;
        std::vector<Vec3>& points = linesPool_->ActivateNext().positions;
        // A pooled line may still hold its points from the last border.
        points.clear();
        TraceLoop(grid, left, points);
        allPoints_.insert(allPoints_.end(), points.begin(), points.end());
    });
}

void Border::TraceLoop(const Grid& grid, const CWEdge& start, std::vector<Vec3>& points) {
    CWEdge edge = start;
    for (int step = 0; step < kMaxLoopSteps; ++step) {
        usedEdgesMap_[edge.centerHash()] = true;

        // The ways on, left first, and where each puts the corner's point.
        const Vec2 ahead = edge.dir();
        const Vec2 outward = Rotate90CCW(ahead);
        // The offsets lean away from the tile. Rounding the top left corner of cell (0, 0), the
        // point is (-0.5, 0.5) + 0.1 * (-1, 1) = (-0.6, 0.6). Where two tiles meet only at a
        // corner, both left and right would do; left first joins them in one loop.
        const std::pair<CWEdge, Vec2> turns[] = {{edge.Onward(outward), outward - ahead},
                                                 {edge.Onward(ahead), outward},
                                                 {edge.Onward(-outward), outward + ahead}};
        const auto* const turn =
            std::ranges::find_if(turns, [&](const auto& t) { return t.first.IsOutline(grid); });
        if (turn == std::end(turns)) break;

        points.push_back(ViewUtils::LogicToWorldPoint(edge.b + pointOffset * turn->second));
        edge = turn->first;
        // Corners are exact halves, so comparing floats for equality works. The first point is not
        // repeated at the end.
        if (edge == start) return;
    }
    Log::Error("Grid is not valid. Can't build border");
}

void Border::ApplyVisualSet(const VisualSetSO& visualSet) {
    visualSet_ = &visualSet;
    material_->setColor(visualSet.data.tilesBorderColor.WithAlpha(material_->color().a));
}

void Border::setAlpha(float alpha) {
    alpha_ = alpha;
    if (!visualSet_) return;
    const Color color = visualSet_->data.tilesBorderColor;
    // The set's own alpha is scaled, not replaced: 0.5 in the set and 0.4 here give 0.2.
    material_->setColor(color.WithAlpha(color.a * alpha));
}

void Border::LateUpdate() {
    if (!linesPool_) return;
    // Set every frame, to keep the width in proportion while the board's object is scaled.
    for (LineRenderer& line : *linesPool_) line.widthMultiplier = kLineWidth * object().worldScale().x;
}

}  // namespace lumbrel
