// The measures and building blocks that the screens share. Those that take a `rect` dress that rectangle:
//
//     Kit::ThemedLabel(panel.AddRect("Title").Pin(Anchor::Top).Size(600, 80), "[Mode_Normal]", {.size = 48});
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/ui_color_element.h"

namespace lumbrel::Kit {

// ---- Measures, in reference units

// From the edge of the safe area.
inline constexpr float kMargin = 32;
inline constexpr float kButtonSize = 112;
inline constexpr float kSignSize = 44;
// A glyph's share of its disc.
inline constexpr float kGlyphShare = 0.7f;
// What a button needs in landscape to be as easy to hit as in portrait.
inline constexpr float kLandscapeScale = 1.6f;
// The top panel, and whatever lines up with it, grows less: the board needs the height.
inline constexpr float kTopPanelLandscapeScale = 1.25f;
// How far a label shrinks to fit a long translation.
inline constexpr float kMinTextScale = 0.55f;

inline constexpr Color kAttentionColor = Color::Hex(0xFF5A5F);

// ---- Panels

// An overlay that follows the screen's orientation. Higher orders draw later.
RectTransform& AddCanvas(SceneObject& parent, std::string name, int order);

// Fills the parent, but for the screen's notches and rounded corners.
RectTransform& AddSafeArea(RectTransform& parent);

// ---- Graphics. Themed ones take their colour from the visual set.

using Theme = UIColorElement::ColorType;

Image& Picture(RectTransform& rect, std::string_view sprite, Color tint = kWhite);
// A `sheen` lightens an opaque picture as a white wash of that alpha over it would (UIColorElement).
Image& ThemedPicture(RectTransform& rect, std::string_view sprite, float alpha = 1,
                     Theme theme = Theme::MainColor, float sheen = 0);

// Rounds the ends of a "Pill" or a "Capsule" to the present height of its rectangle. A capsule's middle lies
// between its ends and clear of its top and bottom, so that it can be left out (`Image::centerCovered`).
Image& RoundEnds(Image& pill);

// Keys in brackets follow the language; without a text, the label is the caller's to write.
// Unless the style says otherwise, it shrinks to fit.
enum class Case { AsWritten, Upper };
Text& Label(RectTransform& rect, std::string composedText, TextStyle style, Color tint = kWhite,
            Case letters = Case::AsWritten);
Text& ThemedLabel(RectTransform& rect, std::string composedText, TextStyle style, float alpha = 1,
                  Case letters = Case::AsWritten);

// ---- Buttons

struct ButtonParts {
    DefaultButton& button;
    // Fills the button and shrinks when it is pushed. Put the looks under it.
    RectTransform& face;
};

// All of the rectangle takes presses.
ButtonParts Button(RectTransform& rect);

// A themed glyph on a faint disc. Returns the glyph.
Image& AddThemedDisc(RectTransform& face, std::string_view icon);
// A white glyph on a coloured disc. Returns the glyph.
Image& AddColoredDisc(RectTransform& face, std::string_view icon, Color color);
// A glyph alone, of the size that it has on a disc.
RectTransform& AddGlyphRect(RectTransform& face);

// A place for a badge on the upper right rim of a round face.
RectTransform& AddBadgeRect(RectTransform& face, std::string name);

// An exclamation mark on a disc, for a UIAttentionElement to show.
CanvasGroup& AttentionSign(RectTransform& rect);

}  // namespace lumbrel::Kit
