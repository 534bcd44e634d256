/*
 * Builds an endless pulse and starts or stops it on request; the player moves only while the
 * component is updated.
 */
#include "ui/widgets/button_highlight.h"

#include "lib/anim/anims.h"

namespace lumbrel {

void ButtonHighlight::Init() {
    constexpr float kBeat = 0.3f;
    // A pause of 0.3 seconds, then cycles of 0.6: up to 1.05 and back to 1.
    player_.Add(Anims::Pause(kBeat)
                + Anims::Loop(Anims::LocalScale(animationTarget_, 1.05f).SetDuration(kBeat)
                              + Anims::LocalScale(animationTarget_, 1).SetDuration(kBeat)));
}

void ButtonHighlight::SetHighlighted(bool value) {
    if (value) {
        player_.Play();
    } else {
        player_.GotoEndAndStop();
    }
}

}  // namespace lumbrel
