// A dense table of cells over a movable rectangle of integer points. Points outside it reach a spare cell.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/math/vector.h"
#include "engine/os/log.h"

namespace lumbrel::inline QuilDev {

template <class T>
class Grid2D {
public:
    Grid2D(int width, int height) { SetSize(width, height); }
    explicit Grid2D(Vec2i size) { SetSize(size); }

    // What every point outside the grid reads and writes.
    T undefined{};
    bool outOfBoundsError = true;

    int width() const { return width_; }
    int height() const { return height_; }
    int minX() const { return origin_.x; }
    int minY() const { return origin_.y; }

    // The storage only grows. Unless it has to, the old contents stay, in no useful order: Fill them.
    void SetSize(int width, int height) {
        width_ = std::max(width, 0);
        height_ = std::max(height, 0);
        if (width_ * height_ <= capacity_) return;
        capacity_ = width_ * height_;
        data_ = std::make_unique<T[]>(capacity_);
    }
    void SetSize(Vec2i size) { SetSize(size.x, size.y); }

    // Both corners are included.
    void SetRect(int minX, int minY, int maxX, int maxY) {
        origin_ = {minX, minY};
        SetSize(maxX - minX + 1, maxY - minY + 1);
    }

    bool IsExists(Vec2i point) const {
        const Vec2i p = point - origin_;
        return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_;
    }

    const T& operator[](Vec2i point) const {
        const Vec2i p = point - origin_;
        if (IsExists(point)) return data_[p.x * height_ + p.y];
        if (outOfBoundsError) Log::Error("Grid2D out of bounds: ({}, {})", p.x, p.y);
        return undefined;
    }
    T& operator[](Vec2i point) { return const_cast<T&>(std::as_const(*this)[point]); }

    void Fill(const T& value) { std::fill_n(data_.get(), width_ * height_, value); }

private:
    int width_ = 0;
    int height_ = 0;
    Vec2i origin_{0};
    // Column by column. Not a vector, which has no references to bools.
    std::unique_ptr<T[]> data_;
    int capacity_ = 0;
};

}  // namespace lumbrel::inline QuilDev
