/*
 * Keeps the frame on the chosen cell and runs two animations on it: a looping breath, and a glide
 * that starts the breath again when it ends. AttachTo picks the cell; LateUpdate then follows it
 * each frame, since the cell can move with its page.
 */
#include "ui/shop/skin_selection.h"

#include "engine/ui/image.h"
#include "lib/anim/anims.h"
#include "lib/anim/global_player.h"
#include "ui/shop/skin_shop_item.h"

namespace lumbrel {
namespace {

constexpr char kTarget[] = "Target";
constexpr float kGlideTime = 0.3f;
constexpr float kHalfBreath = 0.8f;

Anim Blink(Image& image) {
    return Anims::Alpha(image, 0.3f).SetDuration(kGlideTime / 2).SetEase(Easing::SinusoidalOut)
           + Anims::Alpha(image, 1).SetDuration(kGlideTime / 2).SetEase(Easing::SinusoidalIn);
}

Anim Breath(SceneObject& frame) {
    return (Anims::LocalScale(frame, 1.03f).SetDuration(kHalfBreath)
            + Anims::LocalScale(frame, 0.96f).SetDuration(kHalfBreath))
        .SetEase(Easing::SinusoidalInOut);
}

}  // namespace

// The zero end point is not where the glide goes: LateUpdate replaces it, by name, before the
// player advances.
SkinSelection::SkinSelection(Image& image)
    : movePlayer_(Anims::WorldPosition(object(), Vec3(0)).SetDuration(kGlideTime).SetName(kTarget)
                      * Blink(image)
                  + Anims::Call([this] { idlePlayer_.Play(); })),
      idlePlayer_(Anims::Loop(Breath(object()))) {}

void SkinSelection::Awake() {
    idlePlayer_.Play();
    // By then the cells have been laid out.
    GlobalPlayer::NextFrameCall([this] {
        if (item_) AttachTo(*item_, false);
    });
}

void SkinSelection::AttachTo(const SkinShopItem& item, bool animated) {
    // Kept by address, so the item must live as long as it is the choice.
    item_ = &item;
    if (animated) {
        movePlayer_.Play();
        idlePlayer_.Pause();
    } else {
        object().setPosition(item.object().position());
    }
}

void SkinSelection::LateUpdate() {
    if (movePlayer_.isPlaying()) {
        // item_ is set by now, as only AttachTo starts the glide, after storing it.
        movePlayer_.currentAnim().SetEndValue(kTarget, item_->object().position());
    } else if (item_) {
        object().setPosition(item_->object().position());
    }
    EngineAnimPlayer::Update(movePlayer_);
    EngineAnimPlayer::Update(idlePlayer_);
}

}  // namespace lumbrel
