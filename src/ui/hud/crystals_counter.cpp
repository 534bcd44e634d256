/*
 * Polls the crystal total every frame and reacts when it differs from `numCrystals_`: it sets the
 * text and, once the game is loaded, plays the bump and the wave and fades the counter in.
 * Separate players drive showing and hiding on the same alpha, so starting one goes with stopping
 * the other.
 */
#include "ui/hud/crystals_counter.h"

#include "core/shared_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lib/anim/anims.h"
#include "puzzle/view/crystals/crystal_animation.h"

namespace lumbrel {
namespace {

constexpr float kFadeTime = 0.2f;

// "12 345".
std::string GroupDigits(int number) {
    constexpr int kGroup = 3;
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the end, so that an inserted space doesn't shift the places still to come:
    // 1234567 becomes "1234 567", then "1 234 567". Stopping at `firstDigit` keeps -123 from
    // becoming "- 123".
    for (int at = static_cast<int>(text.size()) - kGroup; at > firstDigit; at -= kGroup) text.insert(at, " ");
    return text;
}

Anim Wave(Image& icon) {
    // Scale and alpha are set back first, because the last wave left the icon enlarged and
    // transparent.
    return Anims::LocalScale(icon, 1) + Anims::Alpha(icon, 0.7f)
           + (Anims::LocalScale(icon, 1.6f) * Anims::Alpha(icon, 0).SetEase(Easing::Linear))
                 .SetDuration(0.5f);
}

}  // namespace

CrystalsCounter::CrystalsCounter(const Parts& parts)
    : parts_(parts),
      showingPlayer_(Anims::Alpha(parts.alphaContainer, 1).SetDuration(kFadeTime)),
      hidingPlayer_(Anims::Pause(1) + Anims::Alpha(parts.alphaContainer, 0).SetDuration(kFadeTime)),
      crystalCounterIncreasedPlayer_(Anims::LocalY(parts.crystalsText, 3).SetDuration(0.1f)
                                     + Anims::LocalY(parts.crystalsText, 0).SetDuration(0.4f)),
      iconWavePlayer_(Wave(parts.crystalIconWave)) {
    parts.alphaContainer.alpha = 0;
}

void CrystalsCounter::Update() {
    for (AnimPlayer* player :
         {&showingPlayer_, &hidingPlayer_, &crystalCounterIncreasedPlayer_, &iconWavePlayer_}) {
        EngineAnimPlayer::Update(*player);
    }
    // Hiding waits for both the flying crystals and the fade-in to end, and its own pause then
    // keeps the total readable a little longer.
    if (!parts_.crystalAnimation.isPlaying() && !showingPlayer_.isPlaying() && !hidingPlayer_.isPlaying()) {
        showingPlayer_.Stop();
        hidingPlayer_.Play();
    }
    RefreshText();
}

void CrystalsCounter::Show() {
    showingPlayer_.Play();
    hidingPlayer_.Stop();
}

void CrystalsCounter::RefreshText() {
    // `numCrystals_` starts at -1, so a total of 0 still gets its text on the first call.
    if (numCrystals_ == SharedData::crystalsTotal()) return;
    numCrystals_ = SharedData::crystalsTotal();
    parts_.crystalsText.setText(GroupDigits(numCrystals_));
    // What the saved game brings along while the game loads is no news to show.
    if (!SharedData::isGameLoaded) return;
    crystalCounterIncreasedPlayer_.Play();
    Show();
    // A wave under way runs to its end, even when crystals arrive in quick succession.
    if (!iconWavePlayer_.isPlaying()) iconWavePlayer_.Play();
}

}  // namespace lumbrel
