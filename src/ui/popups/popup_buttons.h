// The popup window's buttons, in a column or side by side.
#pragma once

#include "lib/scene_objects_pool.h"
#include "ui/popups/popup_button.h"

namespace lumbrel {

class PopupButtons {
public:
    // The vertical prototype stands where the lowest button goes.
    PopupButtons(Template<PopupButton> verticalPrototype, Template<PopupButton> horizontalPrototype,
                 SceneObject& parent);

    // The height that a content's buttons are given in a small popup.
    static float HeightFor(const PopupParameters& content);

    // Buttons that this adds stay switched off until an animation shows them.
    void SetButtons(const PopupParameters& content, const PopupButton::ClickHandler& onClick);
    // Places them for the present shape of the screen.
    void Place();

    // Only the column is searched.
    PopupButton* GetButton(PopupButtonId id) const;

    // ---- Animations of the buttons as they are now. Times are seconds.

    Anim MakeShowAnim(float time, float buttonTime) const;
    Anim MakeHideAnim(float time, float buttonTime) const;
    // A button that two columns have in the same place stays still.
    Anim MakeChangeOutAnim(const PopupParameters& from, const PopupParameters& to, float duration) const;
    Anim MakeChangeInAnim(const PopupParameters& from, const PopupParameters& to, float duration) const;

private:
    SceneObjectsPool<PopupButton> vertical_;  // from the bottom up
    SceneObjectsPool<PopupButton> horizontal_;
    const float firstButtonY_;
    bool bigSpaceFromFirstButton_ = false;
};

}  // namespace lumbrel
