/*
 * Runs a timed interlude in place of an advert: the onPlay signal resets the clock and shows the
 * overlay, and each frame adds to `time_` and redraws everything from it. Close, called from
 * outside or by Update after the farewell, hides the overlay and reports whether the full time was
 * watched.
 */
#include "services/screens/advert_interlude.h"

#include <cmath>
#include <utility>

#include "core/sound/sound.h"
#include "engine/sdk/local/local_ads.h"
#include "engine/ui/text.h"
#include "services/screens/filled_text.h"
#include "services/screens/overlay.h"

namespace lumbrel {
namespace {

constexpr float kFarewellSeconds = 0.6f;  // to read that the hint is ready
constexpr float kRaysDegreesPerSecond = -10;
constexpr float kBobHeight = 12;
constexpr float kBobRadiansPerSecond = 2;

}  // namespace

AdvertInterlude::AdvertInterlude(const Parts& parts, LocalAds& ads) : parts_(parts), ads_(ads) {
    Listen(ads.onPlay, [this] { Play(); });
}

void AdvertInterlude::Play() {
    time_ = 0;
    // ShowTime clamps its count at 0, so -1 matches none and the first call sets the countdown
    // text.
    shownSecondsLeft_ = -1;
    parts_.overlay.Show();
    ShowTime();
}

void AdvertInterlude::Close() {
    // The overlay counts as not shown once it begins to fade, so `ads_` is told once per showing.
    if (!parts_.overlay.isShown()) return;
    parts_.overlay.Hide();
    ads_.Close(time_ >= kSeconds);
}

void AdvertInterlude::Update() {
    if (!parts_.overlay.isShown()) return;
    time_ += FrameClock::deltaTime();
    ShowTime();
    if (time_ >= kSeconds + kFarewellSeconds) Close();
}

void AdvertInterlude::ShowTime() {
    parts_.rays.setLocalRotation(AngleAxis(time_ * kRaysDegreesPerSecond, kForward));
    parts_.picture.setAnchoredPosition({0, kBobHeight * std::sin(time_ * kBobRadiansPerSecond)});

    RectTransform& progress = parts_.progress;
    progress.setSize(
        {Lerp(progress.height(), progress.parentRect()->width(), time_ / kSeconds), progress.height()});

    // Rounded up: with 0.8 seconds left it says 1, and 0 comes only when the full time is over.
    const int secondsLeft = static_cast<int>(std::ceil(std::max(kSeconds - time_, 0.0f)));
    if (std::exchange(shownSecondsLeft_, secondsLeft) == secondsLeft) return;
    parts_.countdown.setText(secondsLeft > 0 ? FilledText("Advert_Countdown", secondsLeft)
                                             : Locale::GetString("Advert_Done"));
    if (secondsLeft == 0) Sound::Play(SoundType::gui_button_tap_yes);
}

}  // namespace lumbrel
