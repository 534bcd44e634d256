// Something drawn in an interface rectangle. Derive from it to draw a mesh of your own.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/rect_transform.h"

namespace lumbrel {

class Texture;

// Texture coordinates start at the bottom left.
struct UIVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color32 color{255, 255, 255, 255};
};

// Triangles in a graphic's own space.
struct UIMesh {
    const Texture* texture = nullptr;  // null draws plain colour
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    // The first of the indices make triangles that overlap no others of the mesh, and where the texture is
    // plain white: they are drawn as plain colour, which is cheaper and looks the same.
    std::size_t plainIndices = 0;

    // Keeps its memory.
    void Clear();
    void AddQuad(const Rect& place, const Rect& uv, Color32 color);
};

class Graphic : public Component {
public:
    Color color = kWhite;

    // Presses hit its rectangle, however transparent it is.
    bool raycastTarget = false;

    float alpha() const { return color.a; }
    void setAlpha(float alpha) { color.a = alpha; }

    // The alpha of the canvas groups above it, multiplied; the canvas sets it before it builds the mesh.
    float inheritedAlpha = 1;

    // Fills an empty mesh, `color` applied, each time the graphic is drawn. `pixelsPerUnit` is its present
    // scale on the screen, for graphics that want to stay sharp.
    virtual void BuildMesh(UIMesh& mesh, float pixelsPerUnit) = 0;

protected:
    // Throws if the rectangle has a graphic already.
    Graphic();
};

}  // namespace lumbrel
