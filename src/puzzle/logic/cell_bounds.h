// An order for sets of cells, and the box around some cells. They may be negative.
#pragma once

#include <climits>
#include <glm/common.hpp>
#include <utility>

#include "engine/math/vector.h"

namespace lumbrel::inline GameLogic {

struct CellOrder {
    bool operator()(Vec2i a, Vec2i b) const { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
};

// Both corners are inside. Empty at first.
struct CellBounds {
    Vec2i min{INT_MAX};
    Vec2i max{INT_MIN};

    bool isEmpty() const { return min.x > max.x; }
    Vec2i size() const { return isEmpty() ? Vec2i(0) : max - min + 1; }

    void Include(Vec2i cell) {
        min = glm::min(min, cell);
        max = glm::max(max, cell);
    }

    void ForEach(auto&& visit) const {
        for (int x = min.x; x <= max.x; ++x) {
            for (int y = min.y; y <= max.y; ++y) visit(Vec2i(x, y));
        }
    }
};

}  // namespace lumbrel::inline GameLogic
