/*
 * Gathers meshes in painting order into batches that share a texture and a clip. Add drops what
 * falls outside the screen or the clip, keeps an opaque full-screen quad as the cover, and passes
 * other meshes to AddPart as an untextured and a textured run of triangles. BatchFor then picks
 * the batch, using the bounds stored in `covered` to keep overlapping meshes in order. Clear must
 * come before the first Add of a new picture, since Add only appends; it resets the count but
 * leaves the old batches to be refilled.
 */
#include "engine/ui/ui_batcher.h"

#include <algorithm>

#include "engine/os/screen.h"
#include "engine/render/texture.h"

namespace lumbrel {
namespace {

bool IsCover(const UIMesh& mesh, const Rect& bounds) {
    // A pixel is drawn when its middle is inside.
    constexpr float kSlack = 0.25f;
    // The outermost pixel middles lie 0.5 inside the screen, so bounds that reach to within 0.25
    // of its corners include them all.
    const Vec2 farCorner = Vec2(Screen::size()) - kSlack;
    // Each vertex must lie on a corner of the bounds. This rules out a tilted quad, whose bounds
    // are larger than the quad itself.
    const auto isOpaqueCorner = [&](const UIVertex& vertex) {
        const Vec2 at = vertex.position;
        return vertex.color.a == 255 && (at.x == bounds.min.x || at.x == bounds.max.x)
               && (at.y == bounds.min.y || at.y == bounds.max.y);
    };
    return mesh.vertices.size() == 4 && mesh.indices.size() == 6
           && (!mesh.texture || mesh.texture->isOpaque()) && bounds.Contains(Vec2(kSlack))
           && bounds.Contains(farCorner) && std::ranges::all_of(mesh.vertices, isOpaqueCorner);
}

}  // namespace

void UIBatcher::Clear() {
    cover_.Clear();
    count_ = 0;
}

void UIBatcher::Add(const UIMesh& mesh, const std::optional<UIClip>& clip) {
    if (mesh.indices.empty()) return;
    Rect bounds{mesh.vertices.front().position, mesh.vertices.front().position};
    for (const UIVertex& vertex : mesh.vertices) bounds = bounds.Including(vertex.position);
    // A quick test on all the vertices; AddPart tests again with only those that its triangles
    // use.
    if (!bounds.Overlaps({Vec2(0), Screen::size()}) || (clip && !bounds.Overlaps(clip->rect))) return;

    if (!clip && IsCover(mesh, bounds)) {
        // Everything gathered so far lies under the cover. A clipped mesh never gets here, as it
        // may not fill the screen.
        Clear();
        cover_ = mesh;
        return;
    }
    const std::span<const std::uint32_t> indices = mesh.indices;
    // The first plainIndices indices are drawn without the texture, and below the rest. A mesh
    // with no texture goes whole into the second part.
    const std::size_t plain = mesh.texture ? std::min(mesh.plainIndices, indices.size()) : 0;
    AddPart(mesh, indices.first(plain), nullptr, clip);
    AddPart(mesh, indices.subspan(plain), mesh.texture, clip);
}

void UIBatcher::AddPart(const UIMesh& mesh, std::span<const std::uint32_t> indices, const Texture* texture,
                        const std::optional<UIClip>& clip) {
    if (indices.empty()) return;
    const Vec2 first = mesh.vertices[indices.front()].position;
    Rect bounds{first, first};
    for (const std::uint32_t index : indices) bounds = bounds.Including(mesh.vertices[index].position);
    if (!bounds.Overlaps({Vec2(0), Screen::size()}) || (clip && !bounds.Overlaps(clip->rect))) return;

    Batch& batch = BatchFor(texture, clip, bounds);
    const auto start = static_cast<std::uint32_t>(batch.mesh.vertices.size());
    // Copies all the vertices, even for a part, so that the indices need only a shift: after 8
    // vertices, index 2 becomes 10.
    batch.mesh.vertices.insert(batch.mesh.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (const std::uint32_t index : indices) batch.mesh.indices.push_back(start + index);
    batch.covered.push_back(bounds);
}

void UIBatcher::Draw() const {
    if (hasCover()) DrawOpaqueUITriangles(cover_.vertices, cover_.indices, cover_.texture);
    for (const Batch& batch : batches())
        DrawUITriangles(batch.mesh.vertices, batch.mesh.indices, batch.mesh.texture, batch.clip);
}

bool UIBatcher::Shows(const Texture& texture) const {
    return cover_.texture == &texture || std::ranges::any_of(batches(), [&](const Batch& batch) {
               return batch.mesh.texture == &texture;
           });
}

// A mesh may sink to an earlier batch past everything that it does not touch.
UIBatcher::Batch& UIBatcher::BatchFor(const Texture* texture, const std::optional<UIClip>& clip,
                                      const Rect& bounds) {
    // Searches from the newest batch back. The match comes before the overlap test because joining
    // a batch draws the mesh over what that batch already holds. Passing a batch that it touches
    // would put the mesh underneath, so the search ends there. With batches A and B, a mesh that
    // matches A joins it if clear of B, and otherwise starts a third.
    for (std::size_t i = count_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.mesh.texture == texture && batch.clip == clip) return batch;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.Overlaps(bounds); }))
            break;
    }

    // Takes up a batch left from an earlier frame if there is one. Growing the vector may move the
    // batches, so the returned reference is good only until the next call.
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.mesh.Clear();
    batch.mesh.texture = texture;
    batch.clip = clip;
    batch.covered.clear();
    return batch;
}

}  // namespace lumbrel
