// Gathers the meshes of a frame into as few drawing calls as leave the picture unchanged. An opaque
// rectangle over the whole screen is a cover: what lies under it is dropped.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/ui_painter.h"
#include "engine/ui/graphic.h"

namespace lumbrel {

class UIBatcher {
public:
    struct Batch {
        UIMesh mesh;
        std::optional<UIClip> clip;
        std::vector<Rect> covered;
    };

    // Keeps its memory for the next frame.
    void Clear();

    // Takes a mesh in screen pixels, to be shown over all those before it.
    void Add(const UIMesh& mesh, const std::optional<UIClip>& clip);

    // Into the bound target.
    void Draw() const;

    bool hasCover() const { return !cover_.indices.empty(); }
    bool Shows(const Texture& texture) const;

    // In drawing order, over the cover.
    std::span<const Batch> batches() const { return std::span(batches_).first(count_); }

private:
    // Those of the mesh's triangles that these indices make, drawn with this texture.
    void AddPart(const UIMesh& mesh, std::span<const std::uint32_t> indices, const Texture* texture,
                 const std::optional<UIClip>& clip);
    Batch& BatchFor(const Texture* texture, const std::optional<UIClip>& clip, const Rect& bounds);

    UIMesh cover_;
    std::vector<Batch> batches_;
    std::size_t count_ = 0;
};

}  // namespace lumbrel
