/*
 * Keeps the spacing matched to the screen's aspect in each frame, and carries the scroll position
 * from the save to the list and back.
 */
#include "ui/menu/main_menu_scroll.h"

#include "core/local_save.h"
#include "engine/os/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace lumbrel {
namespace {

constexpr float kTallAspect = 0.55f, kTallSpacing = 37;
constexpr float kWideAspect = 0.75f, kWideSpacing = 20;

}  // namespace

void MainMenuScroll::UpdateSpacing() {
    // An aspect of 0.65 is halfway between the two, so the spacing is 28.5.
    verticalLayout_.spacing =
        Lerp(kTallSpacing, kWideSpacing, InverseLerp(kTallAspect, kWideAspect, Screen::aspect()));
}

void MainMenuScroll::Start() {
    UpdateSpacing();
    // A position means nothing until the list has its height.
    Canvas::ForceUpdateAll();
    scrollRect_.setVerticalNormalizedPosition(LocalSave::mainMenuScrollPosition());
    isRestored_ = true;
}

void MainMenuScroll::OnDisable() {
    // If the list is disabled before Start has run, the saved position must not be overwritten.
    if (isRestored_) LocalSave::setMainMenuScrollPosition(scrollRect_.verticalNormalizedPosition());
}

}  // namespace lumbrel
