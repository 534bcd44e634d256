// A label. It is shaped for its language, drawn sharp at any scale, and laid out again only on a change.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/font_weight.h"
#include "engine/ui/graphic.h"

namespace lumbrel {

struct TextStyle {
    float size = 40;  // of the em, in the rectangle's units
    FontWeight weight = FontWeight::Regular;
    Vec2 alignment = Anchor::Center;
    // Breaks lines at the rectangle's width; otherwise they run past it.
    bool wrap = false;
    // Below 1, text that does not fit its rectangle shrinks, down to this share of `size`.
    float minScale = 1;
    // Reads <size=70>, <color=#RRGGBB> or <color=#RRGGBBAA>, and <b>.
    bool richText = true;
    float outlineWidth = 0;
    // A text with Arabic in it runs from the right as a whole. With this, only its Arabic words do, and what
    // is written after them is shown to their right.
    bool forceLeftToRight = false;

    bool operator==(const TextStyle&) const = default;
};

class Text final : public Graphic {
public:
    explicit Text(std::string content = {}, TextStyle textStyle = {}, Color tint = kWhite);
    ~Text() override;

    // UTF-8.
    const std::string& text() const { return content_; }
    void setText(std::string_view content);

    // The name of an installed font.
    void setFontFamily(std::string_view family);

    TextStyle style;
    // Its alpha is multiplied by the text's.
    Color outlineColor = kBlack;

    // The size that the text takes, in the rectangle's units: its width on one line, its height as wrapped.
    // Neither counts shrinking.
    float preferredWidth() const;
    float preferredHeight() const;

    // The box around what is drawn, in this object's space.
    Rect inkRect() const;
    // The ink stays inside the rectangle.
    bool fits() const;
    int missingGlyphs() const;

    void BuildMesh(UIMesh& mesh, float pixelsPerUnit) override;

private:
    class Typesetting;

    // Brought up to date.
    Typesetting& typesetting() const;

    std::string content_;
    const std::unique_ptr<Typesetting> typesetting_;
};

}  // namespace lumbrel
