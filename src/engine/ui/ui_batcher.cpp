#include "engine/ui/ui_batcher.h"

#include <algorithm>

#include "engine/os/screen.h"

namespace lumbrel {

void UIBatcher::Add(const UIMesh& mesh, const std::optional<UIClip>& clip) {
    if (mesh.indices.empty()) return;
    Rect bounds{mesh.vertices.front().position, mesh.vertices.front().position};
    for (const UIVertex& vertex : mesh.vertices) bounds = bounds.Including(vertex.position);
    if (!bounds.Overlaps({Vec2(0), Screen::size()}) || (clip && !bounds.Overlaps(clip->rect))) return;

    Batch& batch = BatchFor(mesh.texture, clip, bounds);
    const auto first = static_cast<std::uint32_t>(batch.mesh.vertices.size());
    batch.mesh.vertices.insert(batch.mesh.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (const std::uint32_t index : mesh.indices) batch.mesh.indices.push_back(first + index);
    batch.covered.push_back(bounds);
}

// A mesh may sink to an earlier batch past everything that it does not touch.
UIBatcher::Batch& UIBatcher::BatchFor(const Texture* texture, const std::optional<UIClip>& clip,
                                      const Rect& bounds) {
    for (std::size_t i = count_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.mesh.texture == texture && batch.clip == clip) return batch;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.Overlaps(bounds); }))
            break;
    }

    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.mesh.Clear();
    batch.mesh.texture = texture;
    batch.clip = clip;
    batch.covered.clear();
    return batch;
}

}  // namespace lumbrel
