// The shapes that ordinary boards are built on: drawn by hand, plain rectangles, and rectangles with
// symmetric bites taken out.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/math/random.h"
#include "puzzle/logic/grid.h"

namespace lumbrel::Forge {

class Outlines {
public:
    static constexpr int kMaxSide = 9;

    // In the file, each paragraph is a name and a drawing.
    explicit Outlines(const std::filesystem::path& file);

    const Grid& Named(const std::string& name) const;

    // One with about that many tiles.
    Grid Draw(int tiles, Random& random) const;

    // Another of the same size and about as many tiles, if one turns up; else the same.
    static Grid Sibling(const Grid& grid, Random& random);

private:
    std::filesystem::path file_;
    std::map<std::string, Grid> drawn_;
    std::vector<Grid> rectangles_;
};

}  // namespace lumbrel::Forge
