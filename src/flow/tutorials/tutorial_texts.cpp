/*
 * Keeps a fixed pool of labels in which an entry's index is also its row on the screen and
 * numActiveLines_ is the next free row. ShowNext fills that row, Hide moves an entry to the back,
 * and Update eases the labels towards their row and alpha.
 */
#include "flow/tutorials/tutorial_texts.h"

#include "core/text/font_size.h"
#include "core/text/locale.h"
#include "core/text/ui_localized_text.h"
#include "engine/os/frame_clock.h"
#include "engine/os/log.h"
#include "engine/ui/text.h"
#include "lib/transform_extensions.h"

namespace lumbrel {
namespace {

// The font size that the labels are spaced for in the scene.
constexpr float kLayoutFontSize = 34;
constexpr float kSlideDistance = 10;
constexpr float kEaseRate = 5;
constexpr float kInvisibleAlpha = 0.01f;

float LocalY(const Text* text) {
    return text->object().localPosition().y;
}

}  // namespace

void TutorialTexts::Line::setAlpha(float alpha) const {
    text->setAlpha(alpha);
    // Easing comes ever closer to 0 without quite reaching it, so below 0.01 the label is switched
    // off.
    text->object().setActive(alpha >= kInvisibleAlpha);
}

// The step scales with the font: labels 34 apart in the scene would be 40 apart at size 40.
TutorialTexts::TutorialTexts(std::span<Text* const> texts)
    : firstLineY_(LocalY(texts[0])),
      deltaLinesY_((LocalY(texts[1]) - firstLineY_) / kLayoutFontSize
                   * FontSizeValues::Get(FontSize::TutorialTip)) {
    for (Text* text : texts) lines_.push_back({text, text->object().Get<UILocalizedText>()});
    Reset();
}

void TutorialTexts::Reset() {
    for (Line& line : lines_) {
        line = {line.text, line.localizedText};
        line.setAlpha(0);
    }
    numActiveLines_ = 0;
}

void TutorialTexts::ShowNext(int id, const std::string& message, float delay) {
    // Hidden lines count too, since they keep their id until Reset or until their label is reused.
    if (std::ranges::count(lines_, id, &Line::id) > 0) return Log::Error("Change text id please");

    Line& line = lines_.at(numActiveLines_);
    line.id = id;
    line.isVisible = true;
    line.delay = delay;
    line.localizedText->setGetTextCallback(
        [message] { return Locale::isRightAlignLanguage() ? message + " -" : "- " + message; });
    TransformExtensions::SetLocalY(line.text->object(), LineY(numActiveLines_) - kSlideDistance);
    line.setAlpha(0);
    ++numActiveLines_;
}

void TutorialTexts::Hide(int id) {
    const auto line = std::ranges::find(lines_, id, &Line::id);
    if (line == lines_.end() || !line->isVisible) return;
    line->isVisible = false;
    // Hiding A in A B C gives B C A: B and C each move up a row, and A's label is the last to be
    // reused, which leaves it time to fade.
    std::rotate(line, line + 1, lines_.end());
    --numActiveLines_;
}

void TutorialTexts::Update() {
    const float dt = FrameClock::deltaTime();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        if (line.isVisible && line.delay > 0) {
            line.delay -= dt;
            continue;
        }
        if (line.isVisible) {
            TransformExtensions::SetLocalY(line.text->object(),
                                           Lerp(LocalY(line.text), LineY(i), kEaseRate * dt));
        }
        // At 60 frames a second, each frame covers a twelfth of the remaining way.
        line.setAlpha(Lerp(line.text->alpha(), line.isVisible ? 1 : 0, kEaseRate * dt));
    }
}

float TutorialTexts::LineY(std::size_t position) const {
    return firstLineY_ + deltaLinesY_ * static_cast<float>(position);
}

}  // namespace lumbrel
