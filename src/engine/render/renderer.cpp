/*
 * A renderer is listed in RunningList<Renderer> only while it is enabled, and a MeshRenderer
 * passes its mesh to the painter with its object's transform, skipping a missing mesh.
 */
#include "engine/render/renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/running_list.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {

void Renderer::OnEnable() {
    RunningList<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    RunningList<Renderer>::Remove(*this);
}

std::optional<Rect> Renderer::PixelBounds(const Camera&) const {
    return std::nullopt;
}

void MeshRenderer::Draw(Painter& painter) const {
    if (mesh) painter.DrawMesh(*mesh, *material, object().localToWorld());
}

}  // namespace lumbrel
