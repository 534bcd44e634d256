/*
 * Keeps the button's label in the current language and its width fitted to it: Refresh runs on
 * enabling and on a language change, and measures the text after setting it.
 */
#include "ui/shop/get_new_button.h"

#include "core/text/locale.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "lib/anim/anims.h"
#include "ui/widgets/flickering_element.h"

namespace lumbrel {
namespace {

constexpr float kSidePadding = 64;

}  // namespace

GetNewButton::GetNewButton(const Parts& parts) : parts_(parts), minWidth_(rectTransform().width()) {
    visibilityPlayer.Add("Show", Anims::Alpha(parts.canvasGroup, 1).SetDuration(0.2f))
        .Add("Hide", Anims::Alpha(parts.canvasGroup, 0).SetDuration(0.1f));
}

void GetNewButton::Awake() {
    Listen(Locale::onLanguageChanged, [this] { Refresh(); });
}

// There is nothing to buy, and so nothing to call for attention.
void GetNewButton::Start() {
    parts_.attentionSign.alpha = 0;
    parts_.flickering.StopFlickering();
}

void GetNewButton::Refresh() {
    parts_.buttonText.setText(Locale::GetString("Button_Continue"));
    // With a made width of 300, a label of 200 gives 328, and one of 150 gives 278, so 300.
    // minWidth_ stays as made, so a shorter label shrinks the button again.
    rectTransform().Size(std::max(minWidth_, parts_.buttonText.preferredWidth() + 2 * kSidePadding),
                         rectTransform().height());
}

}  // namespace lumbrel
