// Draws interface triangles, at once, into the target that the frame is drawing to.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/rect.h"

namespace lumbrel {

class Texture;
struct UIVertex;

// In screen pixels.
struct UIClip {
    Rect rect;
    float cornerRadius = 0;

    bool operator==(const UIClip&) const = default;
};

// Positions are screen pixels from the bottom left, colours have straight alpha, and either winding shows.
// The texture, of any format, is tinted by the vertex colours; null draws them plain.
void DrawUITriangles(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices,
                     const Texture* texture, const std::optional<UIClip>& clip = {});

// The same, but faster, for triangles that nothing shows through.
void DrawOpaqueUITriangles(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices,
                           const Texture* texture);

}  // namespace lumbrel
