/*
 * Keeps the enabled canvases in a list sorted by order, and walks their object trees to lay out,
 * draw and hit-test them. OnEnable and OnDisable maintain the list that the static methods go
 * through. ForceUpdateAll fits each canvas and runs its layouts from the top down, so it has to
 * come before Gather, which turns the graphics into screen-space meshes for a batcher. Group alpha
 * and mask clips are handed down the tree on the way. Raycast takes the same tree in reverse, so
 * that what is drawn last is found first.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/os/screen.h"
#include "engine/render/gpu_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_batcher.h"

namespace lumbrel {
namespace {

// Half of the least that a byte of alpha can show.
constexpr float kInvisibleAlpha = 0.5f / 255;
// Further from the 3D scene's priority than any canvas order.
constexpr int kPriorityFromScene = 1 << 20;

// The running ones, by rising order.
std::vector<Canvas*> canvases;

template <class T>
T* IfEnabled(T* component) {
    return component && component->enabled() ? component : nullptr;
}

// Screen pixels a unit of the object's space.
float ScaleOnScreen(const SceneObject& object) {
    const Mat4& toScreen = object.localToWorld();
    return std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1])));
}

// By index: a rectangle that is resized calls its components, which may add objects.
void RunLayouts(SceneObject& object) {
    if (const RectTransform* const rect = object.asRect()) {
        if (Layout* const layout = IfEnabled(rect->ui.layout)) layout->Rebuild();
    }
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        if (object.children()[i]->active()) RunLayouts(*object.children()[i]);
    }
}

UIClip Narrowed(const std::optional<UIClip>& outer, const Mask& mask) {
    UIClip clip{mask.rectTransform().worldRect(), mask.cornerRadius * ScaleOnScreen(mask.object())};
    // Rectangles that do not meet leave a negative width or height, which AddTree takes as nothing
    // to draw.
    if (outer)
        clip.rect = {glm::max(clip.rect.min, outer->rect.min), glm::min(clip.rect.max, outer->rect.max)};
    return clip;
}

void AddGraphic(Graphic& graphic, float groupAlpha, const std::optional<UIClip>& clip, UIBatcher& batcher) {
    const float scale = ScaleOnScreen(graphic.object());
    // An alpha of 0.001 is about a quarter of a byte step and would round to 0. The test on the
    // scale also drops NaN.
    if (graphic.alpha() * groupAlpha < kInvisibleAlpha || !(scale > 0)) return;

    // Shared by all graphics so that its vectors keep their memory; a BuildMesh must therefore not
    // lead back into this function.
    static UIMesh mesh;
    mesh.Clear();
    graphic.inheritedAlpha = groupAlpha;
    graphic.BuildMesh(mesh, scale);
    const Mat4& toScreen = graphic.object().localToWorld();
    const Vec2 right = toScreen[0], up = toScreen[1], origin = toScreen[3];
    for (UIVertex& vertex : mesh.vertices) {
        vertex.position = origin + right * vertex.position.x + up * vertex.position.y;
        // Only the groups' alpha is applied here, as BuildMesh has already put the graphic's own
        // into the vertices: 200 under a group at 0.5 becomes 100.
        vertex.color.a = static_cast<std::uint8_t>(RoundToInt(vertex.color.a * groupAlpha));
    }
    batcher.Add(mesh, clip);
}

// Adds a parent before its children, which thus draw over it. Alpha and clip are passed by value,
// so what one child narrows does not reach its siblings.
void AddTree(SceneObject& object, float alpha, std::optional<UIClip> clip, UIBatcher& batcher) {
    if (const RectTransform* const rect = object.asRect()) {
        if (const CanvasGroup* const group = IfEnabled(rect->ui.group)) alpha *= Clamp01(group->alpha);
        // Alpha can only fall further down the tree, so everything below is skipped as well.
        if (alpha < kInvisibleAlpha) return;
        if (const Mask* const mask = IfEnabled(rect->ui.mask)) {
            clip = Narrowed(clip, *mask);
            if (clip->rect.width() <= 0 || clip->rect.height() <= 0) return;
        }
        if (Graphic* const graphic = IfEnabled(rect->ui.graphic)) AddGraphic(*graphic, alpha, clip, batcher);
    }
    for (SceneObject* child : object.children()) {
        if (child->active()) AddTree(*child, alpha, clip, batcher);
    }
}

// The box on the screen is asked first, because every point is inside a rectangle of scale 0.
bool Covers(const RectTransform& rect, Vec2 screenPoint) {
    return rect.worldRect().Contains(screenPoint)
           && rect.rect().Contains(rect.InverseTransformPoint({screenPoint, 0}));
}

// Appends hits from the topmost down: the last child is drawn last and so is asked first, and the
// object itself comes after all its children. A group that lets presses through, or a mask that
// misses the point, rules out everything below it too.
void RaycastTree(SceneObject& object, Vec2 screenPoint, std::vector<RaycastResult>& results) {
    const RectTransform* const rect = object.asRect();
    if (rect) {
        const CanvasGroup* const group = IfEnabled(rect->ui.group);
        if (group && !group->blocksRaycasts) return;
        if (IfEnabled(rect->ui.mask) && !Covers(*rect, screenPoint)) return;
    }
    const auto children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->active()) RaycastTree(**child, screenPoint, results);
    }
    const Graphic* const graphic = rect ? IfEnabled(rect->ui.graphic) : nullptr;
    if (graphic && graphic->raycastTarget && Covers(*rect, screenPoint)) {
        results.push_back({.object = object, .worldPosition = {screenPoint, 0}, .worldNormal = -kForward});
    }
}

}  // namespace

Canvas::Canvas(Settings settings) : settings_(settings) {
    FitToScreen();
}

void Canvas::setMatchWidthOrHeight(float match) {
    match_ = match;
    FitToScreen();
}

float Canvas::scaleFactor() const {
    const Vec2 ratio = Vec2(Screen::size()) / settings_.referenceSize;
    // A weighted geometric mean of the two ratios. With a reference of 828 by 1472, a screen of
    // 1656 by 1472 has ratios 2 and 1: match 0 gives 2, match 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

void Canvas::ForceUpdateAll() {
    // By index, since a canvas enabled or disabled during a layout changes the list and would
    // invalidate an iterator.
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        canvas.FitToScreen();
        RunLayouts(canvas.object());
    }
}

void Canvas::Gather(const Camera* camera, UIBatcher& batcher) {
    batcher.Clear();
    for (const Canvas* canvas : canvases) {
        if (canvas->camera() == camera) AddTree(canvas->object(), 1, {}, batcher);
    }
}

void Canvas::WarmUpAll() {
    if (!GpuObject::isContextAlive) return;
    for (const Canvas* canvas : canvases) {
        UIBatcher batcher;
        if (!canvas->camera()) AddTree(canvas->object(), 1, {}, batcher);
        batcher.Draw();
    }
}

int Canvas::priority() const {
    // Order 5 gives 1048581 for an overlay and -1048571 for a backdrop.
    return settings_.order + (camera() ? -kPriorityFromScene : kPriorityFromScene);
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const {
    RaycastTree(object(), screenPoint, results);
}

void Canvas::OnEnable() {
    Raycaster::OnEnable();
    const auto order = [](const Canvas* canvas) { return canvas->settings_.order; };
    // The upper bound puts a canvas after others of equal order, so the one enabled last draws on
    // top of them.
    canvases.insert(std::ranges::upper_bound(canvases, order(this), {}, order), this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Raycaster::OnDisable();
    std::erase(canvases, this);
}

// The scale comes first: components that hear of the new size may measure in pixels.
void Canvas::FitToScreen() {
    RectTransform& rect = rectTransform();
    const Vec2 screen = Screen::size();
    const float scale = scaleFactor();
    // Each setter is called only on a change, since this runs every frame and a resize notifies
    // components. The same screen and match give exactly the same floats, so plain comparison is
    // enough.
    if (rect.localScale() != Vec3(scale)) rect.setLocalScale(Vec3(scale));
    if (rect.anchoredPosition() != screen * 0.5f) rect.setAnchoredPosition(screen * 0.5f);
    if (rect.sizeDelta() != screen / scale) rect.setSizeDelta(screen / scale);
}

}  // namespace lumbrel
