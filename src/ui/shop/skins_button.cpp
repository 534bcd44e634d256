/*
 * Runs three independent animations on the shop button: the crystal count that fades in and out,
 * the attention sign, and a flash with turning rays. The constructor builds them and puts their
 * targets in the resting state. Nothing moves unless Update advances the players each frame.
 * OnCrystalParticleAdded starts the count and the flash, while UpdateAttentionSign picks the
 * sign's clip from SharedData::skinsShopFound.
 */
#include "ui/shop/skins_button.h"

#include "core/shared_data.h"
#include "engine/os/frame_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lib/anim/anims.h"
#include "ui/ui_controller.h"
#include "ui/widgets/flickering_element.h"

namespace lumbrel {
namespace {

constexpr char kShow[] = "Show";
constexpr char kHide[] = "Hide";

// Until then the sign's player is not advanced, so the sign stays hidden even though its show clip
// has already been chosen.
constexpr float kAttensionSignTimeout = 2;  // seconds from the start of the game
constexpr float kHiddenSignScale = 0.5f;
constexpr float kEmptySignCircleScale = 0.9230769f;
constexpr float kSignCircleRate = 2;
constexpr float kCloseEnough = 0.001f;

constexpr float kRestingRaysScale = 0.8f;
constexpr float kRaysTurnSpeed = 60;  // degrees a second

// Both halves take 0.1 seconds and run together, so the sign fades as it grows or shrinks.
Anim FadeSign(CanvasGroup& sign, float alpha, float scale) {
    return Anims::Alpha(sign, alpha).SetDuration(0.1f) * Anims::LocalScale(sign, scale).SetDuration(0.1f);
}

}  // namespace

SkinsButton::SkinsButton(const Parts& parts) : parts_(parts) {
    parts_.textCanvasGroup.alpha = 0;
    // In over 0.1 seconds, held for 2, out over 0.3. The sequence ends at alpha 0, so jumping to
    // its end hides the text.
    showPercentsPlayer_.Add(Anims::Alpha(parts_.textCanvasGroup, 1).SetDuration(0.1f) + Anims::Pause(2)
                            + Anims::Alpha(parts_.textCanvasGroup, 0).SetDuration(0.3f));

    attensionSignVisiblePlayer_.Add(kShow, FadeSign(parts_.attentionSign, 1, 1))
        .Add(kHide, FadeSign(parts_.attentionSign, 0, kHiddenSignScale));
    // Jumping to the end of the hide clip starts the sign at alpha 0 and half scale. It also makes
    // that clip the current one, so a player who has already found the shop sees no fade at
    // startup.
    attensionSignVisiblePlayer_.Play(kHide);
    attensionSignVisiblePlayer_.GotoEndAndStop();

    parts_.rays.object().setLocalScale(Vec3(kRestingRaysScale));
    parts_.rays.setAlpha(0);
    parts_.filledImage.setAlpha(0);
    // The turn has no end of its own, so it is tied to Flash, which does end.
    const Anim turnRays = Anims::MakeInfinity(
        [this](float deltaTime) { parts_.rays.object().Rotate(kForward, kRaysTurnSpeed * deltaTime); });
    newCrystalAddedPlayer_.Add(Anims::MasterSlave(Flash(), turnRays));
}

Anim SkinsButton::Flash() const {
    constexpr float kRise = 0.15f, kFall = 0.3f;
    const auto raysTo = [this](float scale, float alpha, float time) {
        return Anims::LocalScale(parts_.rays, scale).SetDuration(time)
               * Anims::Alpha(parts_.rays, alpha).SetDuration(time);
    };
    const Anim swell = Anims::LocalScale(parts_.mainImage, 1.1f).SetDuration(kRise)
                       + Anims::LocalScale(parts_.mainImage, 1).SetDuration(kFall);
    const Anim shine = raysTo(1, 0.75f, kRise) + Anims::LocalScale(parts_.rays, 0.9f).SetDuration(0.1f)
                       + raysTo(kRestingRaysScale, 0, kFall);
    const Anim fill = Anims::Alpha(parts_.filledImage, 0.7f).SetDuration(kRise) + Anims::Pause(0.15f)
                      + Anims::Alpha(parts_.filledImage, 0).SetDuration(kFall);
    // The three run side by side. They last 0.45, 0.55 and 0.6 seconds, so the fill is the last to
    // finish.
    return swell * shine * fill;
}

void SkinsButton::OnCrystalParticleAdded() {
    // The optional is empty at first and so differs from any total, even 0. The first crystal
    // therefore always writes the text; later ones do so only when the total has changed.
    if (totalCrystals_ != SharedData::crystalsTotal()) {
        totalCrystals_ = SharedData::crystalsTotal();
        parts_.crystalSign.setActive(true);
        parts_.percentsText.setText(std::to_string(*totalCrystals_));
    }
    showPercentsPlayer_.Play();
    newCrystalAddedPlayer_.Play();
}

// Every skin is free, so the sign has no purchases to count.
void SkinsButton::Start() {
    parts_.totalCanBuyText.setText("");
}

void SkinsButton::Update() {
    EngineAnimPlayer::Update(showPercentsPlayer_);
    if (FrameClock::time() > kAttensionSignTimeout) EngineAnimPlayer::Update(attensionSignVisiblePlayer_);
    EngineAnimPlayer::Update(newCrystalAddedPlayer_);
    UpdateAttentionSign();

    // The count belongs to open play. Once the menu, a popup or the shop is up, it is cut to its
    // end, which leaves it invisible.
    if (!showPercentsPlayer_.isPlaying()) return;
    const UIController& ui = *UIController::instance;
    if (ui.state() == UIController::State::MainMenu || ui.atPopup() || ui.atSkinShop()) {
        showPercentsPlayer_.GotoEndAndStop();
    }
}

void SkinsButton::UpdateAttentionSign() {
    const bool isFound = SharedData::skinsShopFound;
    if (!isFound) {
        parts_.flickering.StartFlickering();
    } else if (parts_.flickering.isPlaying()) {
        parts_.flickering.StopFlickering();
    }

    const std::string_view clip = isFound ? kHide : kShow;
    // This runs every frame. Without the name check the clip would restart each time and never get
    // past its beginning.
    if (attensionSignVisiblePlayer_.currentAnimName() != clip) attensionSignVisiblePlayer_.Play(clip);

    const float scale = parts_.attentionSignCircle.localScale().x;
    const float goal = isFound ? 1 : kEmptySignCircleScale;
    if (std::abs(scale - goal) > kCloseEnough) {
        // Each frame covers a share of the gap that is left: at 60 frames a second, 2/60, or about
        // 3%. The scale nears the goal without quite landing on it, so kCloseEnough ends the
        // writes.
        parts_.attentionSignCircle.setLocalScale(
            Vec3(Lerp(scale, goal, FrameClock::deltaTime() * kSignCircleRate)));
    }
}

}  // namespace lumbrel
