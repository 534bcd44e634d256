/*
 * Puts a frame together: the cameras in order, each with its backdrops and then its sorted
 * renderers, and the overlay canvases on top. DrawFrame picks the target for each camera, DrawView
 * clears it, and DrawScene feeds the renderers to a painter. What the shaders need to know about
 * the view, the light and the depth goes through the shader globals, so it must be set before the
 * draws that read it. The queues, the painter and the batchers are static and reused, so frames
 * must be drawn one at a time.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <tuple>

#include "engine/os/log.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/draw_call.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_target.h"
#include "engine/render/texture.h"
#include "engine/scene/running_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_batcher.h"

namespace lumbrel::Graphics {
namespace {

// Something to draw, and its place in the order. Sorting these needs no memory, as a stable sort would.
template <class T>
struct Queued {
    bool isBlended = false;
    int order = 0;
    float depth = 0;
    std::size_t arrival = 0;
    const T* item = nullptr;

    bool operator<(const Queued& other) const {
        // False sorts before true, which puts the opaque ones first. The arrival differs for each
        // entry of a queue, so equal ones keep the order of their list.
        return std::tie(isBlended, order, depth, arrival)
               < std::tie(other.isBlended, other.order, other.depth, other.arrival);
    }
};

void PublishView(const Camera& camera) {
    static const PropertyId lightId("LightDirection"), viewId("ViewDirection");

    const auto lights = RunningList<DirectionalLight>::all();
    const Vec3 view = camera.object().forward();
    Shader::globals().Set(viewId, Vec4(view, 0));
    // Only the first running light counts. Without one, the light comes from the viewer's side: a
    // view along (0, 0, 1) gives (0, 0, -1).
    Shader::globals().Set(lightId, Vec4(lights.empty() ? -view : -lights.front()->object().forward(), 0));
}

// What the renderers whose shaders read depth cover, in pixels; none when none does.
std::optional<Rect> DepthRead(const Camera& camera, std::span<const Queued<Renderer>> queue) {
    std::optional<Rect> covered;
    for (const auto& entry : queue) {
        if (!entry.item->material->shader().state().readsDepth) continue;
        // A renderer that gives no bounds counts as covering the whole target.
        const Rect bounds = entry.item->PixelBounds(camera).value_or(Rect{Vec2(0), camera.pixelSize()});
        covered = covered ? covered->Including(bounds.min).Including(bounds.max) : bounds;
    }
    return covered;
}

// For shaders that soften what they draw where it nears what was drawn before. A camera that draws into a
// texture has no depth to give them, and they draw as if nothing were near.
void PublishDepth(const Camera& camera, std::shared_ptr<const Texture> depth) {
    static const PropertyId depthId("SceneDepth"), scaleId("SceneDepthScale");

    const Vec2 pixels = camera.pixelSize();
    Shader::globals().Set(depthId, std::move(depth));
    // Orthographic depth is linear, so z turns a difference in depth into world units: with clip
    // planes at 0.3 and 100, a difference of 0.01 is 0.997 units.
    Shader::globals().Set(scaleId, Vec4(1 / pixels.x, 1 / pixels.y, camera.farClip - camera.nearClip, 0));
}

// Into the bound target, which is the screen's when `screen` is given.
void DrawScene(const Camera& camera, ScreenTarget* screen) {
    static std::vector<Queued<Renderer>> queue;
    static Painter painter;

    const Vec3 view = camera.object().forward();
    queue.clear();
    for (const Renderer* renderer : RunningList<Renderer>::all()) {
        if (!renderer->material || !(camera.cullingMask >> renderer->object().layer & 1)) continue;
        const bool isBlended = renderer->material->shader().state().blend;
        const float depth = glm::dot(view, renderer->object().position());
        // A NaN compares as neither less nor greater, which would break the ordering that
        // std::sort relies on.
        if (std::isnan(depth)) continue;
        // Opaque ones go near to far, so that the depth test can spare hidden pixels. Blended ones
        // go far to near, hence the minus: depths 3 and 8 sort as -8, -3.
        queue.push_back(
            {isBlended, renderer->sortingOrder, isBlended ? -depth : depth, queue.size(), renderer});
    }
    std::sort(queue.begin(), queue.end());

    PublishView(camera);
    painter.Begin(camera);
    const std::optional<Rect> depthRead = DepthRead(camera, queue);
    bool isDepthPublished = false;
    for (const auto& entry : queue) {
        if (!isDepthPublished && entry.item->material->shader().state().readsDepth) {
            // The painter is ended before the copy, which is to hold what the earlier entries
            // drew. One copy serves the rest of the queue, so later draws are not in it.
            painter.End();
            PublishDepth(camera, screen ? screen->CopyDepth(*depthRead) : nullptr);
            isDepthPublished = true;
        }
        entry.item->Draw(painter);
    }
    painter.End();
}

// The span looks into the static queue and holds only until the next call.
std::span<const Queued<Camera>> CamerasInOrder() {
    static std::vector<Queued<Camera>> queue;

    queue.clear();
    for (const Camera* camera : RunningList<Camera>::all()) {
        queue.push_back({.order = camera->order, .arrival = queue.size(), .item = camera});
    }
    std::sort(queue.begin(), queue.end());
    return queue;
}

// Into the bound target.
void DrawView(const Camera& camera, ScreenTarget* screen) {
    static UIBatcher backdrops;

    Canvas::Gather(&camera, backdrops);
    // A cover hides the clear colour, so then only the depth has to be cleared.
    backdrops.hasCover() ? ClearDepth() : ClearTarget(camera.clearColor);
    backdrops.Draw();
    DrawScene(camera, screen);
}

}  // namespace

void DrawFrame() {
    static ScreenTarget screen;
    static UIBatcher overlays;

    // The overlays are gathered first, because their cover decides which cameras can be skipped.
    Canvas::Gather(nullptr, overlays);
    bool isSceneDrawn = false;
    for (const auto& entry : CamerasInOrder()) {
        const Camera& camera = *entry.item;
        RenderTexture* const texture = camera.targetTexture.get();
        // Under a cover, a camera is still drawn if its texture is one that the overlays show.
        if (overlays.hasCover() && !(texture && overlays.Shows(*texture))) continue;

        texture ? texture->BindAsTarget() : screen.BindForScene();
        isSceneDrawn |= !texture;
        DrawView(camera, texture ? nullptr : &screen);
    }

    if (isSceneDrawn) screen.Resolve();
    screen.BindFinal();
    // With neither a scene nor a cover, nothing else would fill the window beneath the overlays.
    if (!isSceneDrawn && !overlays.hasCover()) ClearTarget(kBlack);
    overlays.Draw();
}

Bitmap CaptureFrame() {
    DrawFrame();
    Bitmap bitmap(Screen::size());
    // OpenGL gives the bottom row first, as Bitmap keeps it, so no rows are turned over.
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    Finish();
    for (Color32& pixel : bitmap.pixels()) pixel.a = 255;
    return bitmap;
}

void Finish() {
    glFinish();
    ReportErrors();
}

unsigned TakeError() {
    const GLenum first = glGetError();
    // The driver can hold several errors and gives one for each call, so the rest are read until
    // none is left.
    for (GLenum error = first; error != GL_NO_ERROR;) error = glGetError();
    return first;
}

void ReportErrors() {
    if (const unsigned error = TakeError()) Log::Error("The graphics driver reports error {:#x}", error);
}

}  // namespace lumbrel::Graphics
