/*
 * Composes the label's text anew on waking, on a language change and whenever the text or its
 * callback is set.
 */
#include "core/text/ui_localized_text.h"

#include "core/text/locale.h"
#include "engine/text/typography.h"
#include "engine/ui/text.h"

namespace lumbrel {

UILocalizedText::UILocalizedText(Text& label, std::string composedText, bool isUpperCase)
    : upperCase(isUpperCase), label_(label), text_(std::move(composedText)) {}

void UILocalizedText::Awake() {
    Listen(Locale::onLanguageChanged, [this] { Refresh(); });
    Refresh();
}

void UILocalizedText::setText(std::string composedText) {
    text_ = std::move(composedText);
    Refresh();
}

void UILocalizedText::setGetTextCallback(std::function<std::string()> callback) {
    getTextCallback_ = std::move(callback);
    Refresh();
}

void UILocalizedText::Refresh() {
    // Kept in text_, so the last supplied text stays if the callback is removed.
    if (getTextCallback_) text_ = getTextCallback_();
    const std::string shown = LocaleStringFormat::Format(text_);
    // Capitals come last, since a key in capitals might not be found in the table.
    label_.setText(upperCase ? Typography::ToUpper(shown) : shown);
}

}  // namespace lumbrel
