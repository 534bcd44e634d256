/*
 * Keeps one label per tower, matched by index in the board's list, and moves it to the tower's top
 * face on the screen. Two fades multiply into a label's alpha: numbersAlpha_, shared by all and
 * driven by the board's tilt and isPlayVisible, and the label's own, driven by its tower's lean.
 * Spare labels are switched off and kept for reuse.
 */
#include "puzzle/view/towers/towers_numbers.h"

#include <string>

#include "engine/os/frame_clock.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/towers/tower_view.h"

namespace lumbrel {
namespace {

// Per second: of all labels together, and of one whose tower moves.
constexpr float kCommonFadeRate = 18, kOwnFadeRate = 15;
constexpr float kFaintest = 0.01f;
// Degrees of lean at which a label starts to fade, and by which it is gone.
constexpr float kFadingLean = 10, kGoneLean = 15;
// A label's rectangle is as wide as its tower, but no less than this share of the screen's shorter side.
constexpr float kSmallestLabel = 0.07f;

// Covers a share of the remaining way each frame: at rate 18 and 60 frames a second 0.3 of it, so
// 1 goes to 0.7, then 0.49. Such steps only creep towards 0, and LateUpdate waits for exactly 0
// before it stops working, hence the cut at kFaintest.
float Faded(float alpha, bool isShown, float rate) {
    const float next = Lerp(alpha, isShown ? 1 : 0, rate * FrameClock::deltaTime());
    return isShown || next >= kFaintest ? next : 0;
}

}  // namespace

TowersNumbers::TowersNumbers(Parts parts) : parts_(std::move(parts)) {
    // Makes the first labels ahead of play; the second call only switches them off.
    ShowLabels(Capacity);
    ShowLabels(0);
}

void TowersNumbers::LateUpdate() {
    const bool isShown = parts_.rotation.xAxisAnglePercent() > MinVisiblePercent && isPlayVisible();
    if (!isShown && numbersAlpha_ == 0) return;
    numbersAlpha_ = Faded(numbersAlpha_, isShown, kCommonFadeRate);

    const auto& towers = parts_.board.towers;
    // Has to come before the loop, which indexes allLabels_ by tower and needs a label for each.
    ShowLabels(numbersAlpha_ > 0 ? towers.size() : 0);
    if (numbersAlpha_ == 0) return;
    const Colors palette = colors();
    for (std::size_t i = 0; i < towers.size(); ++i) Follow(allLabels_[i], *towers[i], palette);
}

void TowersNumbers::ShowLabels(std::size_t count) {
    while (allLabels_.size() < count) allLabels_.push_back({&parts_.label(object())});
    for (std::size_t i = 0; i < allLabels_.size(); ++i) allLabels_[i].text->object().setActive(i < count);
}

void TowersNumbers::Follow(Label& label, const TowerView& tower, const Colors& palette) {
    Text& text = *label.text;
    text.object().setPosition(
        Vec3(Vec2(parts_.mainCamera.WorldToScreenPoint(tower.topFaceWorldPosition())), 0));
    // orthographicSize is half the view's height, so 1920 pixels, a size of 8 and a scale of 1
    // give 120 pixels a cell.
    const float cellPixels =
        tower.object().worldScale().x * Screen::height() / (2 * parts_.mainCamera.orthographicSize);
    const float labelPixels =
        std::max(cellPixels, kSmallestLabel * std::min(Screen::width(), Screen::height()));
    text.object().setLocalScale(Vec3(labelPixels / (text.rectTransform().width() * object().worldScale().x)));

    const float lean = tower.restAnimation.currentAngle();
    label.alpha = Faded(label.alpha, lean <= kFadingLean, kOwnFadeRate);
    // Ties the fade to the lean as well as to time: 12 degrees allow at most 0.2, and 15 allow 0.
    if (lean > kFadingLean) label.alpha = std::min(label.alpha, InverseLerp(kGoneLean, 0, lean));
    text.color = palette.text.WithAlpha(label.alpha * numbersAlpha_);
    text.outlineColor = palette.outline;

    if (std::exchange(label.number, tower.totalCubes()) != tower.totalCubes())
        text.setText(std::to_string(label.number));
}

}  // namespace lumbrel
