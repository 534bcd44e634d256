/*
 * Shows the moves left as a row of pooled marks, each of which crossfades between a lit and an
 * unlit image. Init creates the pool and must run before Reset, which sizes the row. From then on
 * Update compares the shared count with movesLeft_ and has the marks refreshed when they differ.
 */
#include "ui/hud/moves_bar.h"

#include "core/shared_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "lib/anim/anims.h"
#include "ui/layout/mirroring.h"

namespace lumbrel {
namespace {

constexpr char kActivate[] = "Activate";
constexpr char kInactivate[] = "Inactivate";

constexpr int kPooledMarks = 10;

// The cells are wider than the marks, and overlap the more the more there are.
float SpacingOf(int marks) {
    // Ten marks give InverseLerp(8, 13, 10) = 0.4, and so a spacing of -25 - 0.4 * 15 = -31.
    return marks < 6 ? -5 : Lerp(-25, -40, InverseLerp(8, 13, marks));
}

}  // namespace

void MoveItem::Init() {
    const auto scaleTo = [this](float scale) {
        return Anims::LocalScale(activeImage_, scale) * Anims::LocalScale(inactiveImage_, scale);
    };
    const auto fadeTo = [this](float active, float inactive) {
        return Anims::Alpha(activeImage_, active) * Anims::Alpha(inactiveImage_, inactive);
    };
    // Dips below the resting scale of 0.5 and eases back to it.
    const Anim shrink =
        scaleTo(0.425f).SetDuration(0.15f) + scaleTo(0.5f).SetDuration(0.35f).SetEase(Easing::CubicInOut);
    // The alpha is read now, while the image still has its own. After an activation it would be 0,
    // and the unlit mark would stay invisible.
    player_.Add(kInactivate, shrink * fadeTo(0, inactiveImage_.alpha()).SetDuration(0.17f));
    player_.Add(kActivate, (scaleTo(1) * fadeTo(1, 0).SetEase(Easing::Linear)).SetDuration(0.2f));
}

bool MoveItem::isActive() const {
    // The current clip's name is the only record of the state, so a mark turns active when the
    // clip starts, not when it ends.
    return player_.currentAnimName() == kActivate;
}

void MoveItem::Activate(bool immidiately) {
    if (!isActive() || immidiately) Play(kActivate, immidiately);
}

void MoveItem::Inactivate(bool immidiately) {
    // A mark that has played no clip yet does not count as active, so only the immediate form
    // gives it the unlit look. Reset relies on that for new marks.
    if (isActive() || immidiately) Play(kInactivate, immidiately);
}

void MoveItem::Play(std::string_view clip, bool immidiately) {
    player_.Play(clip);
    if (immidiately) player_.GotoEndAndStop();
}

void MovesBar::Init() {
    items_.emplace(kPooledMarks, [this]() -> MoveItem& {
        MoveItem& item = parts_.itemTemplate(parts_.itemsContainer.object());
        item.Init();
        return item;
    });
}

void MovesBar::Reset() {
    items_->setActiveCount(SharedData::maxMoves);
    for (MoveItem& item : *items_) item.Inactivate(true);
    // Reads the count set above, so the order matters.
    parts_.itemsContainer.spacing.x = SpacingOf(items_->activeCount());
    // -1 differs from a real count, so the next Update sees a change even if the new budget equals
    // the old count.
    movesLeft_ = kNotShown;
}

void MovesBar::OnMovesChanged() {
    for (int i = 0; i < items_->activeCount(); ++i) {
        // With movesLeft_ at 4, marks 0 to 3 are lit. Coming from 5, only mark 4 plays a clip, as
        // the others are already in their state.
        if (i < movesLeft_) {
            (*items_)[i].Activate(false);
        } else {
            (*items_)[i].Inactivate(false);
        }
    }
}

float MovesBar::alpha() const {
    return parts_.canvasGroup.alpha;
}

void MovesBar::setAlpha(float alpha) {
    parts_.canvasGroup.alpha = alpha;
}

Anim MovesBar::AlphaAnim(float alpha) {
    return Anims::Alpha(parts_.canvasGroup, alpha);
}

Anim MovesBar::GetShowAnim() {
    return Anims::Empty();
}

Anim MovesBar::GetHideAnim() {
    return Anims::Empty();
}

void MovesBar::Update() {
    if (!updateMoves) return;
    if (!SharedData::isMovesMode()) {
        // Forgets the count, so that a return to the Moves mode refreshes the marks even at the
        // same number.
        movesLeft_ = kNotShown;
        return;
    }
    // The exchange stores the new count before OnMovesChanged reads it.
    if (std::exchange(movesLeft_, SharedData::movesLeft) != SharedData::movesLeft) OnMovesChanged();
    MirrorForLanguage(object());
}

}  // namespace lumbrel
