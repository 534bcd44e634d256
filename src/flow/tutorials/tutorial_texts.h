// The tutorial's lines. Each slides in under those before it, and the rest move up when one is hidden.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace lumbrel {

class Text;
class UILocalizedText;

class TutorialTexts final : public Component {
public:
    // At least two labels, each with a UILocalizedText. The first two mark where the lines go.
    explicit TutorialTexts(std::span<Text* const> texts);

    // `message` is a composed text. An id may be used once between two resets.
    void ShowNext(int id, const std::string& message, float delay);
    void Hide(int id);
    void Reset();

private:
    static constexpr int kFreeId = -2;

    struct Line {
        Text* text;
        UILocalizedText* localizedText;
        int id = kFreeId;
        bool isVisible = false;
        float delay = 0;

        void setAlpha(float alpha) const;
    };

    void Update() override;
    float LineY(std::size_t position) const;

    std::vector<Line> lines_;  // the visible ones first, in the order shown
    std::size_t numActiveLines_ = 0;
    const float firstLineY_;
    const float deltaLinesY_;
};

}  // namespace lumbrel
