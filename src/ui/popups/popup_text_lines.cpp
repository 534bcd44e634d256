/*
 * Shows a text as a pool of one-line labels. SetMainText splits the text and sets how many labels
 * are active, SetTextLinesPosition stacks them, and the show animation then starts from those
 * positions, so the three belong in that order. Slots are numbered from the bottom up, so the
 * first line of text has the highest one.
 */
#include "ui/popups/popup_text_lines.h"

#include "core/text/font_size.h"
#include "core/text/locale.h"
#include "engine/text/strings.h"
#include "lib/anim/anims.h"
#include "ui/popups/popup_button.h"

namespace lumbrel {
namespace {

constexpr int kPoolSize = 20;
constexpr float kLineSpacing = 1.25f;

constexpr float kRiseDistance = 30;
constexpr float kRiseTime = 0.16f;
constexpr float kLongestStagger = 0.04f;

}  // namespace

PopupTextLines::PopupTextLines(Template<Text> prototype, SceneObject& parent)
    : lines_(kPoolSize, std::move(prototype), parent) {}

float PopupTextLines::LineHeight() {
    return FontSizeValues::Get(FontSize::Popup) * kLineSpacing;
}

float PopupTextLines::Spacing() {
    return LineHeight() * PopupButton::PopupButtonScale();
}

void PopupTextLines::SetMainText(std::string_view composedText) {
    const std::string resolved = LocaleStringFormat::Format(composedText);
    std::string_view rest = Trimmed(resolved);
    // Counted after the keys are resolved, so line feeds inside a translation count too. Two feeds
    // in a row make a blank line with a label of its own: "A\n\nB" takes three.
    lines_.setActiveCount(composedText.empty() ? 0 : static_cast<int>(std::ranges::count(rest, '\n')) + 1);
    for (int slot = count() - 1; slot >= 0; --slot) {
        const std::size_t end = rest.find('\n');
        lines_[slot].setText(Trimmed(rest.substr(0, end)));
        // After the last line `end` is npos, and npos + 1 wraps to 0, so nothing is removed.
        rest.remove_prefix(end + 1);
    }
}

void PopupTextLines::SetTextLinesPosition(float centerY) {
    const float bottom = centerY - LineHeight() * count() / 2;
    // At scale 1, three lines of height 50 around 0 have their bottom at -75 and their centres at
    // -50, 0 and 50.
    for (int slot = 0; slot < count(); ++slot) {
        lines_[slot].object().setLocalPosition({0, bottom + Spacing() * (slot + 0.5f), 0});
    }
}

void PopupTextLines::Conceal() {
    for (Text& line : lines_) line.setAlpha(0);
}

Anim PopupTextLines::MakeShowMainTextAnim(float time) const {
    const int last = count() - 1;
    // With five lines and a time of 0.24 the gap is 0.02, and the last line arrives at 0.24. With
    // more time the gap stops growing at 0.04, so the text is complete early.
    const float stagger = last > 0 ? std::min(kLongestStagger, (time - kRiseTime) / last) : 0;
    Anim all = Anims::Merge();
    for (int slot = 0; slot <= last; ++slot) {
        Text& line = lines_[slot];
        // Read when the animation is built, so the lines must be in their final places by then.
        const float y = line.object().localPosition().y;
        all = all
              * (Anims::Alpha(line, 0) + Anims::LocalY(line, y - kRiseDistance)
                 + Anims::Pause(stagger * (last - slot))
                 + Anims::LocalY(line, y).SetDuration(kRiseTime)
                       * Anims::Alpha(line, 1).SetDuration(kRiseTime).SetEase(Easing::Linear));
    }
    return all;
}

Anim PopupTextLines::MakeHideMainTextAnim(float duration) const {
    Anim all = Anims::Merge();
    for (Text& line : lines_) all = all * Anims::Alpha(line, 0).SetDuration(duration);
    return all;
}

}  // namespace lumbrel
