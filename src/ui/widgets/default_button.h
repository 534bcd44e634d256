// The behaviour of every button. Only one can be pushed at a time, and a press may slide from one onto
// another. Its object, or one under it, needs a raycast target.
#pragma once

#include <span>
#include <vector>

#include "core/sound/sound_type.h"
#include "engine/input/pointer.h"

namespace lumbrel {

class CanvasGroup;

class DefaultButton final : public Component, public PressHandler, public HoverHandler {
public:
    // How fast a push eases down, a second.
    static constexpr float defaultTweenPower = 10;

    // A push shrinks `scaled`. Let that be a child, so that the area under the finger keeps its size.
    explicit DefaultButton(SceneObject* scaled = nullptr) : scaleTarget(scaled) {}

    Signal<> onClickEvent;
    SceneObject* scaleTarget;
    bool isBackButtonTarget = false;
    SoundType soundType = SoundType::gui_button_tap_normal;
    // Dimmed while the button is locked.
    CanvasGroup* lockedAlpha = nullptr;
    bool useCustomPushScale = false;
    float customPushScale = 0;
    float customDefaultScale = 1;

    // Runs an action on every click, until `onClickEvent` is cleared.
    DefaultButton& OnClick(std::function<void()> action);

    bool isPushed() const { return isPushed_; }
    bool isLocked() const { return isLocked_; }
    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }

    static std::span<DefaultButton* const> activeButtons() { return activeButtons_; }

    // The active back-key target that is drawn over the others; null when there is none.
    static DefaultButton* FindBackTarget();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { onClickEvent.DisconnectAll(); }
    void Update() override;

    void SetLocked(bool isLocked);
    // With the sound of this button, on which the press began.
    void Click(DefaultButton& clicked) const;

    static inline std::vector<DefaultButton*> activeButtons_;

    bool isPushed_ = false;
    bool isLocked_ = false;
};

}  // namespace lumbrel
