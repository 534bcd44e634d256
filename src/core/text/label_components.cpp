/*
 * Most of these components apply their setting when they wake and again when the language or font
 * signal is raised. The sticking one listens to no signal: it measures its sibling's text every
 * frame and moves its object when the width has changed.
 */
#include "core/text/label_components.h"

#include <algorithm>

#include "core/text/locale.h"
#include "core/text/system_font.h"
#include "engine/ui/text.h"

namespace lumbrel {

void UITextArabicAlign::Awake() {
    Listen(Locale::onLanguageChanged, [this] { Refresh(); });
    Refresh();
}

void UITextArabicAlign::Refresh() {
    label_.style.alignment.x = Locale::isRightAlignLanguage() ? Anchor::Right.x : Anchor::Left.x;
}

void UILangDependsScale::Awake() {
    Listen(Locale::onLanguageChanged, [this] { Refresh(); });
    Refresh();
}

void UILangDependsScale::Refresh() {
    const auto entry = std::ranges::find(scaleMap_, Locale::language(), &LanguageScale::language);
    object().setLocalScale(Vec3(entry == scaleMap_.end() ? 1 : entry->scale));
}

void UITextHelper::Awake() {
    Listen(SystemFont::onFontChanged, [this] { Refresh(); });
    Refresh();
}

void UITextHelper::Refresh() {
    // Until a font is loaded, the label keeps the family it has.
    if (!SystemFont::font().empty()) label_.setFontFamily(SystemFont::font());
    if (fontSize_ != FontSize::Custom) label_.style.size = FontSizeValues::Get(fontSize_);
}

UITextSticking::UITextSticking(Text& anchorText, Align align) : anchorText_(anchorText), align_(align) {}

void UITextSticking::Start() {
    if (anchorText_) Stick();
}

void UITextSticking::LateUpdate() {
    if (anchorText_ && anchorText_->preferredWidth() != stuckWidth_) Stick();
}

void UITextSticking::Stick() {
    stuckWidth_ = anchorText_->preferredWidth();
    Vec3 position = object().localPosition();
    // Beside a label at x = 100 whose text is 60 wide, Right gives 160 and Left gives 40.
    position.x =
        anchorText_->object().localPosition().x + (align_ == Align::Right ? stuckWidth_ : -stuckWidth_);
    object().setLocalPosition(position);
}

}  // namespace lumbrel
