// Small components that fit a label, or what stands beside it, to the language and the system font.
#pragma once

#include <vector>

#include "core/text/font_size.h"
#include "core/text/language.h"
#include "engine/scene/component.h"

namespace lumbrel {

class Text;

// Aligns a label to the edge that its language is read from.
class UITextArabicAlign final : public Component {
public:
    explicit UITextArabicAlign(Text& label) : label_(label) {}

private:
    void Awake() override;
    void Refresh();

    Text& label_;
};

// Scales its object by the language; a language without an entry gets 1.
class UILangDependsScale final : public Component {
public:
    struct LanguageScale {
        Language language;
        float scale;
    };

    explicit UILangDependsScale(std::vector<LanguageScale> scaleMap) : scaleMap_(std::move(scaleMap)) {}

private:
    void Awake() override;
    void Refresh();

    const std::vector<LanguageScale> scaleMap_;
};

// Gives a label the system font and a standard size.
class UITextHelper final : public Component {
public:
    explicit UITextHelper(Text& label, FontSize fontSize = FontSize::Custom)
        : label_(label), fontSize_(fontSize) {}

private:
    void Awake() override;
    void Refresh();

    Text& label_;
    const FontSize fontSize_;
};

// Keeps its object one text's width to the right or left of a sibling label's pivot.
class UITextSticking final : public Component {
public:
    enum class Align { Right, Left };

    explicit UITextSticking(Text& anchorText, Align align = Align::Right);

private:
    void Start() override;
    void LateUpdate() override;
    void Stick();

    const Handle<Text> anchorText_;
    const Align align_;
    float stuckWidth_ = 0;
};

}  // namespace lumbrel
