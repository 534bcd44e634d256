// Packs pictures into one texture, with a JSON file that says where each lies.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "asset_baker/picture.h"

namespace lumbrel::baker {

struct AtlasEntry {
    std::string name;
    Picture picture;
    // Of a sliced sprite, in pixels: left, bottom, right, top.
    std::optional<std::array<int, 4>> border;
};

// One entry for each SVG file of the folder, named after it. A drawing is sliced when its root element has
// data-border="left bottom right top", in the drawing's units.
std::vector<AtlasEntry> RenderDrawings(const std::filesystem::path& folder, int pixelsPerUnit);

// Writes `name`.png and `name`.json into the folder.
void WriteAtlas(std::span<const AtlasEntry> entries, int pixelsPerUnit, const std::filesystem::path& folder,
                const std::string& name);

}  // namespace lumbrel::baker
