// The popup window: a veil over the whole screen for menus, and a card for messages.
#pragma once

namespace lumbrel {

class MainAnimations;
class PopupsController;
class RectTransform;

// Add it to the canvas after all that popups are to cover.
PopupsController& BuildPopupScene(RectTransform& canvas, MainAnimations& mainAnimations);

}  // namespace lumbrel
