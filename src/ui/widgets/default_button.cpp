/*
 * Turns pointer events into clicks, and finds the button that the back key should press. Enabled
 * buttons register in a shared list, which serves both that search and the rule of one push at a
 * time. The pointer handlers only move the isPushed_ flag and, on release, call Click; Update
 * eases the scale towards what the flag asks for. A locked button can still be pushed, but it
 * neither shrinks nor runs its action.
 */
#include "ui/widgets/default_button.h"

#include <algorithm>

#include "core/shared_consts.h"
#include "core/sound/sound.h"
#include "engine/os/frame_clock.h"
#include "engine/os/log.h"
#include "engine/ui/canvas.h"

namespace lumbrel {
namespace {

constexpr float kLockedAlpha = 0.5f;
constexpr float kSpringBackSpeedUp = 3;

// Of two objects, the one with the greater of these is drawn later.
std::vector<int> DrawingOrder(const SceneObject& object) {
    std::vector<int> order;
    // Collected from the object upwards and reversed below, so the canvas priority is compared
    // first, then the place at each level from the top. A child's {0, 2, 1} is greater than its
    // parent's {0, 2}, as it is drawn over it.
    for (const SceneObject* step = &object; step->parent(); step = step->parent()) {
        order.push_back(step->siblingIndex());
    }
    const Canvas* const canvas = object.GetInParents<Canvas>();
    order.push_back(canvas ? canvas->priority() : 0);
    std::ranges::reverse(order);
    return order;
}

DefaultButton* PushedButtonUnder(const PointerEvent& event) {
    for (const Handle<SceneObject>& object : event.hovered) {
        // A handle can be empty, so it is tested before use.
        DefaultButton* const button = object ? object->Get<DefaultButton>() : nullptr;
        if (button && button->isPushed()) return button;
    }
    return nullptr;
}

}  // namespace

DefaultButton& DefaultButton::OnClick(std::function<void()> action) {
    onClickEvent.Connect(std::move(action)).Keep();
    return *this;
}

DefaultButton* DefaultButton::FindBackTarget() {
    DefaultButton* topmost = nullptr;
    for (DefaultButton* button : activeButtons_) {
        if (!button->isBackButtonTarget) continue;
        // On a tie the button that was enabled earlier is kept.
        if (!topmost || DrawingOrder(button->object()) > DrawingOrder(topmost->object())) topmost = button;
    }
    return topmost;
}

void DefaultButton::OnPointerDown(const PointerEvent&) {
    // A second finger on another button does nothing while one is pushed.
    if (std::ranges::any_of(activeButtons_, &DefaultButton::isPushed)) return;
    Log::Info("Button pointer down: {}", object().name);
    isPushed_ = true;
}

void DefaultButton::OnPointerUp(const PointerEvent& event) {
    Log::Info("Button pointer up: {}", object().name);
    // The press began on this button. If the finger is still here, this one is clicked, unless the
    // press became a drag. If it has slid off, OnPointerExit has cleared the flag, and the click
    // goes to a pushed button under the finger.
    if (isPushed_) {
        if (!event.isDragging) Click(*this);
    } else if (DefaultButton* const slidOnto = PushedButtonUnder(event)) {
        Click(*slidOnto);
    }
    isPushed_ = false;
}

void DefaultButton::OnPointerEnter(const PointerEvent& event) {
    // Mere hovering, or a press that began on something other than a button, does not push.
    if (!event.pressed || !event.pressed->Get<DefaultButton>()) return;
    isPushed_ = true;
    Log::Info("Button pointer enter: {}", object().name);
}

void DefaultButton::OnPointerExit(const PointerEvent&) {
    isPushed_ = false;
    Log::Info("Button pointer exit: {}", object().name);
}

void DefaultButton::OnEnable() {
    activeButtons_.push_back(this);
}

void DefaultButton::OnDisable() {
    // Otherwise a button disabled in mid-press would come back pushed, and OnPointerDown would
    // refuse every new press.
    isPushed_ = false;
    // The list holds plain pointers, so a button must leave it before it is destroyed.
    std::erase(activeButtons_, this);
}

void DefaultButton::Update() {
    if (!scaleTarget) return;
    const bool isDown = isPushed_ && !isLocked_;
    const float pushScale = useCustomPushScale ? customPushScale : SharedConsts::DefaultPushScale;
    const float target = customDefaultScale * (isDown ? pushScale : 1);
    // At 60 frames a second a push covers 10/60, a sixth, of the remaining way each frame, and a
    // release three times that, a half.
    const float rate = FrameClock::deltaTime() * defaultTweenPower * (isDown ? 1 : kSpringBackSpeedUp);
    const Vec3 scale(Lerp(scaleTarget->localScale().x, target, rate));
    // Once the scale has settled, the transform is no longer written to.
    if (scale != scaleTarget->localScale()) scaleTarget->setLocalScale(scale);
}

void DefaultButton::SetLocked(bool isLocked) {
    isLocked_ = isLocked;
    if (lockedAlpha) lockedAlpha->alpha = isLocked ? kLockedAlpha : 1;
}

void DefaultButton::Click(DefaultButton& clicked) const {
    if (clicked.isLocked_) {
        Sound::Play(SoundType::gui_button_tap_locked);
        return;
    }
    // The action is that of the button under the finger, while the sound below is that of the
    // button first pressed.
    clicked.onClickEvent();
    Sound::Play(soundType);
}

}  // namespace lumbrel
