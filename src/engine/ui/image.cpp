#include "engine/ui/image.h"

#include <array>

#include "engine/render/sprite.h"

namespace lumbrel {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

// Leaves out what is right of `cut`.
void AddCutQuad(UIMesh& mesh, Rect place, Rect uv, float cut, Color32 color) {
    if (place.width() <= 0 || place.height() <= 0 || cut <= place.min.x) return;
    if (cut < place.max.x) {
        uv.max.x = Lerp(uv.min.x, uv.max.x, InverseLerp(place.min.x, place.max.x, cut));
        place.max.x = cut;
    }
    mesh.AddQuad(place, uv, color);
}

// The spare room is shared out as the pivot lies.
Rect Fitted(const Rect& room, Vec2 shape, Vec2 pivot) {
    const Vec2 size = shape * std::min(room.width() / shape.x, room.height() / shape.y);
    const Vec2 corner = room.min + (room.size() - size) * pivot;
    return {corner, corner + size};
}

// Of the three by three slices, between lines from the bottom left.
Rect Cell(const std::array<Vec2, 4>& lines, int x, int y) {
    return {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
}

// The middle slice comes first, and is drawn as plain colour where the texture is plain white there and is
// drawn no smaller than it is: that spares sampling most of a large panel.
void AddSlices(UIMesh& mesh, const Sprite& sprite, const Rect& place, float scale, float pixelsPerUnit,
               float cut, Color32 color, bool drawsCenter) {
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);

    // Corners that do not fit shrink evenly, so that round ones stay round.
    float unitsPerTexel = scale / sprite.pixelsPerUnit;
    for (const int axis : {0, 1}) {
        const float both = low[axis] + high[axis];
        if (both > 0) unitsPerTexel = std::min(unitsPerTexel, place.size()[axis] / both);
    }

    const Rect uv = sprite.uvRect();
    const Vec2 texel = uv.size() / sprite.rect.size();
    const std::array lines{place.min, place.min + low * unitsPerTexel, place.max - high * unitsPerTexel,
                           place.max};
    const std::array uvLines{uv.min, uv.min + low * texel, uv.max - high * texel, uv.max};
    const auto addCell = [&](int x, int y) {
        AddCutQuad(mesh, Cell(lines, x, y), Cell(uvLines, x, y), cut, color);
    };

    // Twice as large as the texels leaves a margin for rounding in the choice of the sampled size.
    const Vec2 middleTexels = Cell(uvLines, 1, 1).size() / texel;
    const Vec2 middlePixels = Cell(lines, 1, 1).size() * pixelsPerUnit;
    const bool isMiddlePlain = drawsCenter && middlePixels.x >= 2 * middleTexels.x
                               && middlePixels.y >= 2 * middleTexels.y
                               && sprite.texture->IsPlainWhite(Cell(uvLines, 1, 1));
    if (isMiddlePlain) {
        addCell(1, 1);
        mesh.plainIndices = mesh.indices.size();
    }
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const bool isMiddle = x == 1 && y == 1;
            if (!isMiddle || (drawsCenter && !isMiddlePlain)) addCell(x, y);
        }
    }
}

}  // namespace

Image::Image(const Sprite* shown, Color tint) : sprite(shown) {
    color = tint;
}

void Image::BuildMesh(UIMesh& mesh, float pixelsPerUnit) {
    Rect place = rectTransform().rect();
    if (sprite && preserveAspect) place = Fitted(place, sprite->size(), rectTransform().pivot());
    const float cut = fillAmount < 1 ? Lerp(place.min.x, place.max.x, fillAmount) : place.max.x;

    if (sprite) mesh.texture = sprite->texture.get();
    if (sprite && sprite->hasBorder()) {
        const bool drawsCenter = fillCenter && !(centerCovered && inheritedAlpha >= 1);
        AddSlices(mesh, *sprite, place, borderScale, pixelsPerUnit, cut, ToBytes(color), drawsCenter);
    } else {
        AddCutQuad(mesh, place, sprite ? sprite->uvRect() : kWholeTexture, cut, ToBytes(color));
    }
}

RawImage::RawImage(std::shared_ptr<const Texture> shown, Color tint) : texture(std::move(shown)) {
    color = tint;
}

void RawImage::BuildMesh(UIMesh& mesh, float) {
    mesh.texture = texture.get();
    mesh.AddQuad(rectTransform().rect(), uvRect, ToBytes(color));
}

}  // namespace lumbrel
