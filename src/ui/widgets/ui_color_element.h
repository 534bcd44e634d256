// Components that keep graphics in the colours of the theme.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace lumbrel {

// Tints the graphic that its object already has.
class UIColorElement final : public Component {
public:
    enum class ColorType { MainColor, BackgroundColorA, BackgroundColorB, BackgroundColorC, ModeButton };

    // Unless `changeAlpha` is set, the graphic keeps its own alpha. A `sheen` mixes that share of white into
    // the colour, as a white wash of that alpha over an opaque graphic would show, without a layer for it.
    explicit UIColorElement(ColorType type = ColorType::MainColor, bool changeAlpha = false, float sheen = 0);

    void UpdateColor();

    // In a rich text, also rewrites the six digits after every "=#". Alpha digits after them stay.
    static void UpdateColor(Graphic& graphic, Color targetColor);

private:
    void Awake() override;
    Color targetColor() const;

    const ColorType type_;
    const bool changeAlpha_;
    const float sheen_;
    Graphic& graphic_;
};

// Gives the main colour to every graphic that is under it when it starts. They keep their alpha.
class UIColorContainer final : public Component {
public:
    void UpdateColor();

private:
    void Awake() override;
    void Start() override;

    std::vector<Handle<Graphic>> graphics_;
};

}  // namespace lumbrel
