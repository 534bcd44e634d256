/*
 * Tints graphics with the theme's current colours and does so again at each onColorsChanged. Both
 * components end in the static UpdateColor, which sets the graphic's colour and, for a rich text,
 * the colour codes written inside the text.
 */
#include "ui/widgets/ui_color_element.h"

#include <stdexcept>

#include "engine/ui/text.h"
#include "lib/color_extensions.h"
#include "ui/widgets/ui_color.h"

namespace lumbrel {
namespace {

Graphic& GraphicOf(const RectTransform& rect) {
    // The element keeps a reference to the graphic, so the graphic must be on the object before
    // the element is added.
    if (!rect.ui.graphic) throw std::logic_error(rect.name + " has no graphic to tint");
    return *rect.ui.graphic;
}

// A text whose last code is cut short is left as it is.
void RewriteColorCodes(Text& label, Color color) {
    constexpr std::string_view kMark = "=#";
    constexpr std::size_t kDigits = 6;
    // Checking the last code is enough, as an earlier one has more text after it. "=#12345" needs
    // 8 characters and has 7, so nothing is rewritten.
    const std::size_t last = label.text().rfind(kMark);
    if (last == std::string::npos || last + kMark.size() + kDigits > label.text().size()) return;

    const std::string digits = ColorExtensions::ToStringHexRGB(color);
    static std::string text;  // keeps its room from one step of a blend to the next
    text = label.text();
    // Six digits replace six, so the length holds and the room checked above stays enough.
    for (std::size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + 1)) {
        text.replace(at + kMark.size(), kDigits, digits);
    }
    label.setText(text);
}

}  // namespace

UIColorElement::UIColorElement(ColorType type, bool changeAlpha, float sheen)
    : type_(type), changeAlpha_(changeAlpha), sheen_(sheen), graphic_(GraphicOf(rectTransform())) {}

void UIColorElement::UpdateColor() {
    const Color theme = targetColor();
    // White takes the theme's alpha, so the mix moves the colour alone: a sheen of 0.25 turns a
    // channel of 0.6 into 0.7.
    const Color color = sheen_ > 0 ? Lerp(theme, kWhite.WithAlpha(theme.a), sheen_) : theme;
    // The graphic's alpha is read afresh at each call, so a fade made elsewhere survives a change
    // of theme.
    UpdateColor(graphic_, changeAlpha_ ? color : color.WithAlpha(graphic_.alpha()));
}

void UIColorElement::UpdateColor(Graphic& graphic, Color targetColor) {
    graphic.color = targetColor;
    Text* const label = dynamic_cast<Text*>(&graphic);
    if (label && label->style.richText) RewriteColorCodes(*label, targetColor);
}

void UIColorElement::Awake() {
    // Takes the colours as they are now, since the signal may not come until the next change of
    // set.
    UpdateColor();
    Listen(UIColor::onColorsChanged, [this] { UpdateColor(); });
}

Color UIColorElement::targetColor() const {
    // In the order of ColorType.
    constexpr Color (*kThemeColors[])() = {UIColor::mainColor, UIColor::uiBackgroundColorA,
                                           UIColor::uiBackgroundColorB, UIColor::uiBackgroundColorC,
                                           UIColor::modeButtonColor};
    // The enum value is the index, so a new ColorType needs its getter at the same place in the
    // table.
    return kThemeColors[static_cast<int>(type_)]();
}

void UIColorContainer::UpdateColor() {
    for (const Handle<Graphic>& graphic : graphics_) {
        // The handle is tested first because a graphic may have gone since Start collected it.
        if (graphic) UIColorElement::UpdateColor(*graphic, UIColor::mainColor().WithAlpha(graphic->alpha()));
    }
}

void UIColorContainer::Awake() {
    Listen(UIColor::onColorsChanged, [this] { UpdateColor(); });
}

void UIColorContainer::Start() {
    // Until this has run the list is empty and a signal changes nothing; graphics added under the
    // object later are not picked up.
    object().ForEachInTree<Graphic>([this](Graphic& graphic) { graphics_.emplace_back(graphic); });
    UpdateColor();
}

}  // namespace lumbrel
