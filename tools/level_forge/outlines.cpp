/*
 * Supplies board shapes from three sources: drawings read from a file, a list of plain rectangles
 * made once at the start, and rectangles carved on demand. A drawn lot picks the source, and
 * carving also steps in when the chosen source has no shape of about the right number of tiles.
 * Carving is trial and error: a try that comes out with the wrong count, too thin or in pieces is
 * thrown away whole.
 */
#include "level_forge/outlines.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/os/storage/files.h"
#include "level_forge/chance.h"
#include "level_forge/drawing.h"
#include "level_forge/shapes.h"

namespace lumbrel::Forge {
namespace {

constexpr float kDrawnShare = 0.5f;
// Counted on top of the drawn share: a lot below 0.5 means a drawing, one from there to 0.58 a
// rectangle, and the rest carving.
constexpr float kRectangleShare = 0.08f;
constexpr int kMinSide = 3;
constexpr int kMaxSideDifference = 3;  // longer boards come out small on a phone
constexpr int kSiblingTries = 60;

// The order matters: TryCarve draws from the front of the list up to a last allowed value. The two
// that swap x and y, and so need a square, must stay at the end.
enum class Symmetry { Mirror, TwoMirrors, HalfTurn, QuarterTurn, Diagonal };

Grid Rectangle(Vec2i size) {
    Grid grid;
    grid.SetSize(size.x, size.y);
    for (int i = 0; i < size.x * size.y; ++i) grid[{i % size.x, i / size.x}] = Grid::CellType::NormalTile;
    return grid;
}

bool HasAbout(const Grid& grid, int tiles) {
    // The division drops the remainder, so 15 tiles allow a difference of 1, 16 allow 2, and 40
    // allow 3.
    return std::abs(grid.NormalTilesCount() - tiles) <= 1 + tiles / 16;
}

// Cells on an axis or in the centre come more than once, which does no harm when they are only set
// to holes.
std::vector<Vec2i> Images(Vec2i cell, Vec2i size, Symmetry symmetry) {
    const Vec2i far = size - 1 - cell;
    switch (symmetry) {
    case Symmetry::Mirror:
        return {cell, {far.x, cell.y}};
    case Symmetry::TwoMirrors:
        return {cell, {far.x, cell.y}, {cell.x, far.y}, far};
    case Symmetry::HalfTurn:
        return {cell, far};
    case Symmetry::QuarterTurn:
        // On a side of 5, the cell (1, 0) gives (1, 0), (0, 3), (3, 4) and (4, 1).
        return {cell, {cell.y, far.x}, far, {far.y, cell.x}};
    case Symmetry::Diagonal:
        return {cell, {cell.y, cell.x}};
    }
    return {};
}

// Most tiles are part of a 2 x 2 block, and no two meet by their corners alone.
bool IsSturdy(const Grid& grid) {
    Grid thin = grid;
    for (int x = 0; x + 1 < grid.width(); ++x) {
        for (int y = 0; y + 1 < grid.height(); ++y) {
            // Corners 0 and 1 form one diagonal, 2 and 3 the other. If each diagonal is uniform
            // but they differ, two tiles touch by their corners alone.
            const std::array<Vec2i, 4> block{{{x, y}, {x + 1, y + 1}, {x + 1, y}, {x, y + 1}}};
            const auto tile = [&](int corner) { return grid.IsTile(block[corner]); };
            if (tile(0) != tile(1) || tile(2) != tile(3)) continue;
            if (tile(0) != tile(2)) return false;
            // Blocks are looked up in `grid` and struck out of `thin`, so overlapping blocks all
            // count.
            for (const Vec2i cell : block) thin[cell] = Grid::CellType::Hole;
        }
    }
    // At most a quarter may lie outside such blocks: 5 of 20 tiles pass, 6 do not.
    return thin.NormalTilesCount() * 4 <= grid.NormalTilesCount();
}

std::optional<Grid> TryCarve(Vec2i size, int tiles, Random& random) {
    const Symmetry last = size.x == size.y ? Symmetry::Diagonal : Symmetry::HalfTurn;
    const auto symmetry = static_cast<Symmetry>(random.Between(0, static_cast<int>(last)));
    Grid grid = Rectangle(size);
    for (int bites = random.Between(1, 3); bites > 0; --bites) {
        // Braces fix the order of the two draws, x before y; as plain function arguments they
        // could be drawn either way round, and the same seed could give another shape.
        const Vec2i bite{random.Between(1, (size.x + 1) / 3), random.Between(1, (size.y + 1) / 3)};
        const Vec2i anywhere{random.Between(0, size.x - bite.x), random.Between(0, size.y - bite.y)};
        const Vec2i corner = random.Chance(0.3f) ? Vec2i(0) : anywhere;
        for (int i = 0; i < bite.x * bite.y; ++i) {
            for (const Vec2i cell : Images(corner + Vec2i(i % bite.x, i / bite.x), size, symmetry)) {
                grid[cell] = Grid::CellType::Hole;
            }
        }
    }
    return HasAbout(grid, tiles) && IsSturdy(grid) && IsWhole(grid) ? std::optional(grid) : std::nullopt;
}

}  // namespace

Outlines::Outlines(const std::filesystem::path& file) : file_(file) {
    for (const Paragraph& paragraph : ReadParagraphs(file)) {
        const Drawing drawing({paragraph.begin() + 1, paragraph.end()}, kMaxSide, file);
        Grid grid;
        grid.SetSize(drawing.size().x, drawing.size().y);
        for (const Vec2i cell : drawing.Marks()) grid[cell] = Grid::CellType::NormalTile;
        if (!IsWhole(grid))
            throw FileError(file, fmt::format("\"{}\" is in pieces, or has a blank edge", paragraph[0]));
        // emplace leaves an existing entry alone and reports it, so a second drawing of the same
        // name cannot replace the first unnoticed.
        if (!drawn_.emplace(paragraph[0], grid).second)
            throw FileError(file, fmt::format("\"{}\" comes twice", paragraph[0]));
    }
    for (int width = kMinSide; width <= kMaxSide; ++width) {
        // Only sizes at least as wide as high are listed, such as 9 x 6 to 9 x 9 for width 9. Draw
        // swaps the sides in half of its carvings.
        for (int height = std::max(kMinSide, width - kMaxSideDifference); height <= width; ++height) {
            rectangles_.push_back(Rectangle({width, height}));
        }
    }
}

const Grid& Outlines::Named(const std::string& name) const {
    const auto found = drawn_.find(name);
    if (found == drawn_.end()) throw FileError(file_, fmt::format("there is no \"{}\"", name));
    return found->second;
}

Grid Outlines::Draw(int tiles, Random& random) const {
    const float lot = random.Value();
    std::vector<const Grid*> fitting;
    if (lot < kDrawnShare) {
        for (const auto& [name, grid] : drawn_) fitting.push_back(&grid);
    } else if (lot < kDrawnShare + kRectangleShare) {
        for (const Grid& grid : rectangles_) fitting.push_back(&grid);
    }
    std::erase_if(fitting, [tiles](const Grid* grid) { return !HasAbout(*grid, tiles); });
    if (!fitting.empty()) return *Pick(fitting, random);

    while (true) {
        const Vec2i size = Pick(rectangles_, random).size();
        // Carving only takes tiles away, so a 5 x 4 rectangle is passed over when 21 are wanted.
        if (size.x * size.y < tiles) continue;
        if (const auto carved = TryCarve(random.Chance(0.5f) ? size : Vec2i(size.y, size.x), tiles, random))
            return *carved;
    }
}

Grid Outlines::Sibling(const Grid& grid, Random& random) {
    for (int tries = 0; tries < kSiblingTries; ++tries) {
        if (const auto carved = TryCarve(grid.size(), grid.NormalTilesCount(), random)) return *carved;
    }
    // Callers must reckon with getting an equal grid back.
    return grid;
}

}  // namespace lumbrel::Forge
