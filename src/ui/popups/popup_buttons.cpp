/*
 * Keeps two pools of buttons, one for a column and one for a row, and fills the one that the
 * content asks for while the other is emptied. SetButtons sets the active counts, places the
 * buttons and then applies the records; the animation methods go by those same counts. A change of
 * content therefore takes three steps in order: MakeChangeOutAnim while the old buttons are set,
 * SetButtons with the new content, then MakeChangeInAnim.
 */
#include "ui/popups/popup_buttons.h"

#include "engine/scene/rect_transform.h"
#include "lib/anim/anims.h"
#include "ui/layout/mirroring.h"

namespace lumbrel {
namespace {

constexpr int kVerticalPoolSize = 10;
constexpr int kHorizontalPoolSize = 2;

constexpr float ButtonBigYOffset = 184;
constexpr float ButtonSmallYOffset = 133.5f;
constexpr float DefaultButtonScale = 0.92f;
constexpr float horizontalButtonArea = 250;

// Spreads the starts of several animations so that the last ends with `time`.
float Stagger(int count, float time, float buttonTime) {
    // Four buttons of 0.2 within 0.5 start 0.1 apart, at 0, 0.1, 0.2 and 0.3. A single button has
    // no gap to work out, and the test also avoids dividing by zero. `time` has to be at least
    // `buttonTime`, or the result is negative.
    return count > 1 ? (time - buttonTime) / (count - 1) : 0;
}

bool HasSlot(const PopupParameters& content, int slot) {
    return slot < std::ssize(content.buttons);
}

bool IsButtonChanged(const PopupParameters& from, const PopupParameters& to, int slot) {
    // The slot tests come first because they guard the indexing after them. Only picture and label
    // count: a new action or colour alone leaves the button still, while a switch that flips does
    // count, as its sprite changes.
    return !HasSlot(from, slot) || !HasSlot(to, slot) || from.buttons[slot].sprite != to.buttons[slot].sprite
           || from.buttons[slot].text != to.buttons[slot].text;
}

}  // namespace

// The height of the first button is read from the pool, so `vertical_` must stay declared before
// `firstButtonY_`.
PopupButtons::PopupButtons(Template<PopupButton> verticalPrototype, Template<PopupButton> horizontalPrototype,
                           SceneObject& parent)
    : vertical_(kVerticalPoolSize, std::move(verticalPrototype), parent),
      horizontal_(kHorizontalPoolSize, std::move(horizontalPrototype), parent),
      firstButtonY_(vertical_.first().rectTransform().anchoredPosition().y) {
    vertical_.activateActiveObjects = horizontal_.activateActiveObjects = false;
}

float PopupButtons::HeightFor(const PopupParameters& content) {
    // A row is given the height of two column buttons, 267, however many it holds; a column of
    // five gets 667.5.
    return ButtonSmallYOffset * (content.horizontalButtons ? 2 : content.buttons.size());
}

void PopupButtons::SetButtons(const PopupParameters& content, const PopupButton::ClickHandler& onClick) {
    const int count = static_cast<int>(content.buttons.size());
    // Both counts and the spacing flag must be set before Place, which reads them.
    vertical_.setActiveCount(content.horizontalButtons ? 0 : count);
    horizontal_.setActiveCount(content.horizontalButtons ? count : 0);
    bigSpaceFromFirstButton_ = content.bigSpaceFromFirstButton;
    Place();

    const auto& pool = content.horizontalButtons ? horizontal_ : vertical_;
    // The record's index picks the slot, so indices must run from 0 without gaps or repeats, as
    // the builder numbers them.
    for (const PopupParameters::Button& record : content.buttons) pool[record.index].Apply(record, onClick);
}

void PopupButtons::Place() {
    // With a reading direction of 1, two buttons land at -125 and 125; with -1 they trade places.
    // A lone button stands at 0, which also avoids dividing by zero.
    const int last = horizontal_.activeCount() - 1;
    for (int i = 0; i <= last; ++i) {
        RectTransform& rect = horizontal_[i].rectTransform();
        // The first is where reading starts.
        const float x =
            last > 0 ? ReadingDirection() * horizontalButtonArea * (static_cast<float>(i) / last - 0.5f) : 0;
        rect.setAnchoredPosition({x, rect.anchoredPosition().y});
    }

    const float scale = PopupButton::PopupButtonScale();
    // Starting from the stored height, not from where the button is now, lets Place be repeated
    // without drift.
    float y = firstButtonY_;
    for (int i = 0; i < vertical_.activeCount(); ++i) {
        RectTransform& rect = vertical_[i].rectTransform();
        rect.setAnchoredPosition({0, y});
        rect.setLocalScale(Vec3(DefaultButtonScale * scale));
        // The big gap lies above the lowest button only. From 0 at scale 1 the heights are 0, 184
        // and 317.5; at 0.85 they are 0, 156.4 and 269.875.
        y += scale * (i == 0 && bigSpaceFromFirstButton_ ? ButtonBigYOffset : ButtonSmallYOffset);
    }
}

PopupButton* PopupButtons::GetButton(PopupButtonId id) const {
    for (PopupButton& button : vertical_) {
        // The first match wins. Buttons without an id of their own share Undefined, so that value
        // does not tell them apart.
        if (button.id() == id) return &button;
    }
    return nullptr;
}

Anim PopupButtons::MakeShowAnim(float time, float buttonTime) const {
    Anim all = Anims::Merge();
    for (const PopupButton& button : horizontal_) all = all * button.ShowButton(0, buttonTime, false);

    const int count = vertical_.activeCount();
    for (int i = 0; i < count; ++i) {
        // Slot 0 has no delay, so the column appears from the bottom up.
        all = all * vertical_[i].ShowButton(Stagger(count, time, buttonTime) * i, buttonTime, true);
    }
    return all;
}

Anim PopupButtons::MakeHideAnim(float time, float buttonTime) const {
    Anim all = Anims::Merge();
    for (const PopupButton& button : horizontal_) all = all * button.HideButton(0, buttonTime);

    const int count = vertical_.activeCount();
    for (int i = 0; i < count; ++i) {
        // Counts slots from the other end, so the top button leaves first.
        all = all * vertical_[count - 1 - i].HideButton(Stagger(count, time, buttonTime) * i, buttonTime);
    }
    return all;
}

Anim PopupButtons::MakeChangeOutAnim(const PopupParameters& from, const PopupParameters& to,
                                     float duration) const {
    Anim all = Anims::Merge();
    for (const PopupButton& button : horizontal_) all = all * button.HideButtonTotallyAnim(duration);

    for (int i = vertical_.activeCount() - 1; i >= 0; --i) {
        // Going from three buttons to two with a new label in slot 1, slot 2 disappears, slot 1
        // dims for the swap and slot 0 gets no animation.
        if (to.horizontalButtons || !HasSlot(to, i)) {
            all = all * vertical_[i].HideButtonTotallyAnim(duration);
        } else if (IsButtonChanged(from, to, i)) {
            all = all * vertical_[i].HideButtonForChangeAnim(duration);
        }
    }
    return all;
}

Anim PopupButtons::MakeChangeInAnim(const PopupParameters& from, const PopupParameters& to,
                                    float duration) const {
    Anim all = Anims::Merge();
    for (const PopupButton& button : horizontal_) all = all * button.ShowButton(0, duration, false);

    for (int i = 0; i < vertical_.activeCount(); ++i) {
        // Mirrors the cases of MakeChangeOutAnim. After a row the whole column is new; otherwise a
        // slot that `from` lacked appears in full, and one that was dimmed comes back from there.
        if (from.horizontalButtons) {
            all = all * vertical_[i].ShowButton(0, duration, false);
        } else if (!HasSlot(from, i)) {
            all = all * vertical_[i].ShowButtonAnim(duration);
        } else if (IsButtonChanged(from, to, i)) {
            all = all * vertical_[i].ShowButtonForChangeAnim(duration);
        }
    }
    return all;
}

}  // namespace lumbrel
