/*
 * Collects quads and ribbons as world-space triangles and draws them as one batch for as long as
 * the material and texture stay the same. Begin takes the camera's values, the draw methods add to
 * the batch through JoinBatch, and Flush sends it when something else must be drawn or the camera
 * is done. The batch holds plain pointers to its material and texture, so both must live until it
 * is flushed. Flush uses the current worldToClip_, so End has to come before the next Begin.
 */
#include "engine/render/painter.h"

#include "engine/render/camera.h"
#include "engine/render/draw_call.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {
namespace {

// The farthest that the mitre of a sharp corner reaches, in half widths.
constexpr float kLongestMitre = 3;

}  // namespace

void Painter::Begin(const Camera& camera) {
    worldToClip_ = camera.worldToClip();
    viewDirection_ = camera.object().forward();
    // The orthographic size is half the view's height: 5 units over 1000 pixels make 0.01 units a
    // pixel.
    pixelSize_ = 2 * camera.orthographicSize / camera.pixelSize().y;
}

void Painter::DrawMesh(const Mesh& mesh, const Material& material, const Mat4& objectToWorld) {
    // What was batched earlier has to be drawn before this mesh, or the drawing order would
    // change.
    Flush();
    DrawCall(mesh, material, {objectToWorld, worldToClip_});
}

void Painter::DrawQuad(const std::array<Vertex, 4>& corners, const Material& material,
                       const Texture& texture) {
    JoinBatch(material, &texture);
    // Taken after JoinBatch, which may have emptied the vertices.
    const std::uint32_t first = vertices_.size();
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    AddQuadIndices(first, first + 1, first + 2, first + 3);
}

void Painter::AddRibbonPoint(const RibbonPoint& point) {
    // A point that hides behind the last one gives the ribbon no direction.
    if (ribbon_.empty() || SideOf(ribbon_.back(), point) != Vec3(0)) ribbon_.push_back(point);
}

void Painter::DrawRibbon(const Material& material, bool isLoop) {
    JoinBatch(material, nullptr);
    const std::uint32_t first = vertices_.size();
    const std::uint32_t count = ribbon_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        const RibbonPoint& point = ribbon_[i];
        const std::uint32_t next = (i + 1) % count;
        const bool hasNext = isLoop || next > 0;
        // Adding count before subtracting one keeps the unsigned index from wrapping at the first
        // point. An open ribbon's ends have no neighbour on one side, and a zero vector there
        // leaves the other side to decide.
        const Vec3 before = isLoop || i > 0 ? SideOf(ribbon_[(i + count - 1) % count], point) : Vec3(0);
        const Vec3 after = hasNext ? SideOf(point, ribbon_[next]) : Vec3(0);
        const Vec3 side = Normalized(before + after);
        // To keep its width round a corner, the ribbon's edge must move out by 1 / cosine of half
        // the turn: about 1.41 for a right angle. The lower bound of 1/3 stops a sharp corner from
        // reaching further than 3. At an open end the missing side gives 0, so the maximum takes
        // the other one.
        const float cosine = std::max({glm::dot(side, before), glm::dot(side, after), 1 / kLongestMitre});

        // One more pixel on each side leaves the shader room to smooth the edge.
        const float halfWidth = point.width / 2 / pixelSize_;
        // With a width of 0.1 and 0.01 units a pixel, halfWidth is 5 and reach is 6, so uv.x runs
        // from -6 to 6 across the ribbon.
        const float reach = halfWidth + 1;
        const Vec3 offset = side * (reach * pixelSize_ / cosine);
        const Color32 color = ToBytes(point.color);
        vertices_.push_back({point.position - offset, {-reach, halfWidth}, color});
        vertices_.push_back({point.position + offset, {reach, halfWidth}, color});
        // Each point owns two vertices, so point i starts at 2 * i. The next point's pair may not
        // exist yet, which is fine because indices are read only at the flush. A loop's last point
        // joins back to the first.
        if (hasNext) AddQuadIndices(first + 2 * i, first + 2 * i + 1, first + 2 * next + 1, first + 2 * next);
    }
    ribbon_.clear();
}

// A unit vector across the ribbon, at right angles to both the view and the step; zero when the
// step runs along the view.
Vec3 Painter::SideOf(const RibbonPoint& from, const RibbonPoint& to) const {
    return Normalized(glm::cross(viewDirection_, to.position - from.position));
}

void Painter::JoinBatch(const Material& material, const Texture* texture) {
    if (&material != material_ || texture != texture_) Flush();
    material_ = &material;
    texture_ = texture;
}

void Painter::AddQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Two triangles that share the diagonal from a to c and wind the same way.
    indices_.insert(indices_.end(), {a, b, c, c, d, a});
}

void Painter::Flush() {
    if (!indices_.empty()) {
        batch_.SetVertices(vertices_);
        batch_.SetIndices(indices_);
        // The vertices are already in world space, hence the identity matrix.
        DrawCall(batch_, *material_, {Mat4(1), worldToClip_, texture_});
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace lumbrel
