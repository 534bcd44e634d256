// Keeps a label showing a composed text, such as "[Level] 12", in the current language.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace lumbrel {

class Text;

class UILocalizedText final : public Component {
public:
    explicit UILocalizedText(Text& label, std::string composedText = {}, bool isUpperCase = false);

    bool upperCase;

    Text& label() const { return label_; }

    // With its keys unresolved.
    const std::string& text() const { return text_; }
    void setText(std::string composedText);

    // When there is one, it supplies the text at every refresh.
    const std::function<std::string()>& getTextCallback() const { return getTextCallback_; }
    void setGetTextCallback(std::function<std::string()> callback);

    void Refresh();

private:
    void Awake() override;

    Text& label_;
    std::string text_;
    std::function<std::string()> getTextCallback_;
};

}  // namespace lumbrel
