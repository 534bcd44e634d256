/*
 * Fades a CanvasGroup in and out with two named animations in one player. `isShown_` changes at
 * once, while the object turns inactive only at the end of the fade-out.
 */
#include "services/screens/overlay.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "lib/anim/anims.h"

namespace lumbrel {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

Overlay::Overlay() {
    CanvasGroup& group = object().Add<CanvasGroup>(0.0f);
    fade_.Add("Show", Anims::Alpha(group, 1).SetDuration(kFadeSeconds));
    fade_.Add("Hide", Anims::Alpha(group, 0).SetDuration(kFadeSeconds) + Anims::SetActive(*this, false));
    object().setActive(false);
}

void Overlay::Show() {
    isShown_ = true;
    object().setActive(true);
    fade_.Play("Show");
}

void Overlay::Hide() {
    // Hiding twice, or before any Show, does nothing.
    if (std::exchange(isShown_, false)) fade_.Play("Hide");
}

}  // namespace lumbrel
