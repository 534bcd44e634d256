/*
 * Runs the steps of a frame in a fixed order and tells the scene when the game leaves or regains
 * the foreground.
 */
#include "engine/os/frame_loop.h"

#include "engine/input/input.h"
#include "engine/os/frame_clock.h"
#include "engine/render/graphics.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace lumbrel {

FrameLoop::~FrameLoop() {
    // The body runs before audio_ is destroyed, so the scene goes while the audio device still
    // exists.
    Scene::Clear();
}

void FrameLoop::RunFrame(float elapsed, Drawing drawing) {
    // Stands before the background check, so the clock and the frame count move even when the rest
    // is skipped.
    FrameClock::BeginFrame(elapsed);
    if (isInBackground_) return;

    Input::Dispatch();
    Scene::Update();
    TriggerVolume::UpdateAll();
    Canvas::ForceUpdateAll();
    if (drawing == Drawing::On) Graphics::DrawFrame();
    Scene::EndFrame();
    audio_.Advance(FrameClock::deltaTime());
}

void FrameLoop::GoToBackground() {
    isInBackground_ = true;
    Input::QueueCancel();
    Scene::NotifyPause(true);
}

void FrameLoop::ComeToForeground() {
    // Clears the flag and tests its old value, so a call while already in the foreground notifies
    // nobody.
    if (std::exchange(isInBackground_, false)) Scene::NotifyPause(false);
}

void FrameLoop::Close() {
    GoToBackground();
    Scene::Clear();
}

}  // namespace lumbrel
