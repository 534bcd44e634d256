/*
 * Empties and fills the meshes of interface graphics, and registers each graphic with its
 * rectangle.
 */
#include "engine/ui/graphic.h"

#include <stdexcept>

namespace lumbrel {

void UIMesh::Clear() {
    texture = nullptr;
    vertices.clear();
    indices.clear();
    plainIndices = 0;
}

void UIMesh::AddQuad(const Rect& place, const Rect& uv, Color32 color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({place.min, uv.min, color});
    vertices.push_back({{place.min.x, place.max.y}, {uv.min.x, uv.max.y}, color});
    vertices.push_back({place.max, uv.max, color});
    vertices.push_back({{place.max.x, place.min.y}, {uv.max.x, uv.min.y}, color});
    // Both triangles share the diagonal from corner 0 to 2. A second quad gets 4, 5, 6, 6, 7, 4.
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
}

Graphic::Graphic() {
    // Checked before the slot is written, so the earlier graphic stays registered.
    if (rectTransform().ui.graphic) throw std::logic_error(object().name + " has a graphic already");
    rectTransform().ui.graphic = this;
}

}  // namespace lumbrel
