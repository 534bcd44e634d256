/*
 * Turns a folder of drawings into sprites and packs sprites into one sheet, written as a PNG with
 * a JSON file of their places. RenderDrawings makes the entries; WriteAtlas tries a range of sheet
 * widths, keeps the packing of least area and pastes the sprites where it says. Packing counts
 * pixels from the top left, while the rectangles in the JSON count from the bottom left.
 */
#include "asset_baker/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/math/vector.h"
#include "engine/os/storage/files.h"

namespace lumbrel::baker {
namespace {

// Every sprite's edge pixels are repeated this far, which serves the first mipmap levels too.
constexpr int kPadding = 4;
// The largest texture that every OpenGL ES 3.0 device takes.
constexpr int kMaxSide = 2048;
// Has to be a multiple of kPadding, as PackInto divides the width into columns of that size.
constexpr int kWidthStep = 64;

// The corners follow the order of the entries, not the order in which they were placed.
struct Packing {
    Vec2i size{0};
    std::vector<Vec2i> corners;  // top left of each entry, inside its padding
};

// Searches the text without parsing it, so the first match counts. No border at all is fine, but
// one with fewer than four numbers throws.
std::optional<std::array<int, 4>> ReadBorder(const std::string& document, int pixelsPerUnit,
                                             const std::filesystem::path& file) {
    const std::size_t at = document.find("data-border=");
    if (at == std::string::npos) return std::nullopt;
    std::array<int, 4> sides;
    if (std::sscanf(&document[at], "data-border=\"%d %d %d %d", &sides[0], &sides[1], &sides[2], &sides[3])
        != 4) {
        throw FileError(file, "data-border needs four whole numbers");
    }
    for (int& side : sides) side *= pixelsPerUnit;
    return sides;
}

// Adds the padding on both sides and rounds up to whole columns: 21 pixels become 29, then 32.
Vec2i PaddedSize(const Picture& picture) {
    const Vec2i size = Vec2i(picture.width, picture.height) + 2 * kPadding;
    return (size + kPadding - 1) / kPadding * kPadding;
}

// Tallest first, each at the highest free place under what lies there already.
std::optional<Packing> PackInto(int width, std::span<const AtlasEntry> entries) {
    std::vector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that sprites of equal height keep their order and the same input gives the same
    // sheet.
    std::ranges::stable_sort(order, std::greater(), [&](int i) { return entries[i].picture.height; });

    Packing packing{{width, 0}, std::vector<Vec2i>(entries.size())};
    // How far down each column of kPadding pixels is filled. A sprite rests on the deepest column
    // it covers, so with depths 32, 32, 16, 16 one of two columns goes to the third, at 16. Of
    // equal places the leftmost wins.
    std::vector<int> depths(width / kPadding);
    for (const int i : order) {
        const Vec2i size = PaddedSize(entries[i].picture);
        const int columns = size.x / kPadding;
        int bestColumn = 0, bestDepth = kMaxSide;
        for (int column = 0; column + columns <= std::ssize(depths); ++column) {
            const int depth = std::ranges::max(std::span(depths).subspan(column, columns));
            if (depth < bestDepth) bestColumn = column, bestDepth = depth;
        }
        // Also catches a sprite wider than the sheet: the loop finds no place, and bestDepth is
        // still kMaxSide.
        if (bestDepth + size.y > kMaxSide) return std::nullopt;
        std::fill_n(depths.begin() + bestColumn, columns, bestDepth + size.y);
        packing.corners[i] = Vec2i(bestColumn * kPadding, bestDepth) + kPadding;
        packing.size.y = std::max(packing.size.y, bestDepth + size.y);
    }
    return packing;
}

// Of equal areas the narrower sheet stays, since it is tried first. Gives nothing when no width up
// to kMaxSide holds them all.
std::optional<Packing> PackTightest(std::span<const AtlasEntry> entries) {
    std::optional<Packing> best;
    for (int width = kWidthStep; width <= kMaxSide; width += kWidthStep) {
        auto packing = PackInto(width, entries);
        if (packing && (!best || width * packing->size.y < best->size.x * best->size.y))
            best = std::move(packing);
    }
    return best;
}

// Takes the sprite by value, as bleeding changes its pixels and the entry must stay as it is.
// Clamping makes the padding repeat the nearest edge pixel: x from -4 to -1 reads column 0.
void Paste(Picture sprite, Vec2i corner, Picture& sheet) {
    BleedColors(sprite);
    for (int y = -kPadding; y < sprite.height + kPadding; ++y) {
        for (int x = -kPadding; x < sprite.width + kPadding; ++x) {
            sheet.at(corner.x + x, corner.y + y) =
                sprite.at(std::clamp(x, 0, sprite.width - 1), std::clamp(y, 0, sprite.height - 1));
        }
    }
}

}  // namespace

std::vector<AtlasEntry> RenderDrawings(const std::filesystem::path& folder, int pixelsPerUnit) {
    std::vector<AtlasEntry> entries;
    for (const auto& file : Files::List(folder, ".svg")) {
        const std::string document = Files::ReadText(file);
        entries.push_back({file.stem().string(), RenderSvg(document, static_cast<float>(pixelsPerUnit), file),
                           ReadBorder(document, pixelsPerUnit, file)});
    }
    return entries;
}

void WriteAtlas(std::span<const AtlasEntry> entries, int pixelsPerUnit, const std::filesystem::path& folder,
                const std::string& name) {
    const std::optional<Packing> packing = PackTightest(entries);
    if (entries.empty() || !packing) throw FileError(folder / name, "no sprites, or too many for one atlas");

    Picture sheet(packing->size.x, packing->size.y);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [spriteName, picture, border] = entries[i];
        const Vec2i corner = packing->corners[i];
        Paste(picture, corner, sheet);
        // The rectangle leaves the padding out and turns y round: on a sheet 64 high, a sprite 20
        // high at y 4 from the top is at 64 - 4 - 20 = 40 from the bottom.
        lines.push_back(
            fmt::format(R"(    "{}": {{"rect": [{}, {}, {}, {}]{}}})", spriteName, corner.x,
                        sheet.height - corner.y - picture.height, picture.width, picture.height,
                        border ? fmt::format(R"(, "border": [{}])", fmt::join(*border, ", ")) : ""));
    }
    WritePng(sheet, folder / (name + ".png"));
    Files::Write(
        folder / (name + ".json"),
        fmt::format(
            "{{\n  \"image\": \"{}.png\",\n  \"pixelsPerUnit\": {},\n  \"sprites\": {{\n{}\n  }}\n}}\n", name,
            pixelsPerUnit, fmt::join(lines, ",\n")));
}

}  // namespace lumbrel::baker
