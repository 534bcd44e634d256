/*
 * Builds the pieces of a screen by adding child rectangles and components, and hands back
 * references so that callers can go on adjusting them. The functions stack: themed pictures and
 * labels start as plain ones in white with the wanted alpha, then get a UIColorElement, and the
 * discs and the attention sign are put together from pictures and a glyph rectangle.
 */
#include "app/scenes/scene_kit.h"

#include "core/shared_consts.h"
#include "core/text/label_components.h"
#include "core/text/ui_localized_text.h"
#include "puzzle/visuals/sprites/ui_atlas_image.h"
#include "ui/layout/orientation_layout.h"
#include "ui/layout/safe_area_fitter.h"
#include "ui/widgets/empty_interactive.h"

namespace lumbrel::Kit {
namespace {

// Twice the width of each end, in "Pill" and in "Capsule" alike.
constexpr float kPillSpriteHeight = 96;
constexpr float kFaintDiscAlpha = 0.14f;
// Where a circle that fills a square crosses its diagonal.
constexpr Vec2 kUpperRightRim{0.854f};

}  // namespace

RectTransform& AddCanvas(SceneObject& parent, std::string name, int order) {
    RectTransform& rect = parent.AddRect(std::move(name));
    rect.Add<CanvasOrientation>(rect.Add<Canvas>(
        Canvas::Settings{.order = order, .referenceSize = SharedConsts::ReferenceResolution}));
    return rect;
}

RectTransform& AddSafeArea(RectTransform& parent) {
    RectTransform& area = parent.AddRect("SafeArea").Fill();
    area.Add<SafeAreaFitter>(SafeAreaFitter::kAllEdges);
    return area;
}

Image& Picture(RectTransform& rect, std::string_view sprite, Color tint) {
    Image& image = rect.Add<UIAtlasImage>(sprite).image();
    image.color = tint;
    return image;
}

Image& ThemedPicture(RectTransform& rect, std::string_view sprite, float alpha, Theme theme, float sheen) {
    Image& image = Picture(rect, sprite, kWhite.WithAlpha(alpha));
    rect.Add<UIColorElement>(theme, false, sheen);
    return image;
}

Image& RoundEnds(Image& pill) {
    // The height is read once, so size the rectangle first and call this again if its height
    // changes. A track 24 high gets 24 / 96 = 0.25.
    pill.borderScale = pill.rectTransform().height() / kPillSpriteHeight;
    return pill;
}

Text& Label(RectTransform& rect, std::string composedText, TextStyle style, Color tint, Case letters) {
    // A minScale of 1 counts as unset and becomes 0.55. A style that wants less shrinking has to
    // name another value, such as 0.8.
    if (style.minScale == 1) style.minScale = kMinTextScale;
    Text& label = rect.Add<Text>("", style, tint);
    rect.Add<UITextHelper>(label);
    if (!composedText.empty())
        rect.Add<UILocalizedText>(label, std::move(composedText), letters == Case::Upper);
    return label;
}

Text& ThemedLabel(RectTransform& rect, std::string composedText, TextStyle style, float alpha, Case letters) {
    Text& label = Label(rect, std::move(composedText), style, kWhite.WithAlpha(alpha), letters);
    rect.Add<UIColorElement>();
    return label;
}

ButtonParts Button(RectTransform& rect) {
    // This sits on the outer rectangle, not on the face, so the area that takes presses keeps its
    // size while the face shrinks.
    rect.Add<EmptyInteractive>();
    RectTransform& face = rect.AddRect("Face").Fill();
    return {rect.Add<DefaultButton>(&face), face};
}

Image& AddThemedDisc(RectTransform& face, std::string_view icon) {
    ThemedPicture(face.AddRect("Disc").Fill(), "Circle", kFaintDiscAlpha);
    return ThemedPicture(AddGlyphRect(face), icon);
}

Image& AddColoredDisc(RectTransform& face, std::string_view icon, Color color) {
    Picture(face.AddRect("Disc").Fill(), "Circle", color);
    return Picture(AddGlyphRect(face), icon);
}

RectTransform& AddGlyphRect(RectTransform& face) {
    // With a share of 0.7 this spans 0.15 to 0.85 of the face on both axes, so the glyph follows
    // the face's size.
    return face.AddRect("Glyph").Span(Vec2(0.5f - kGlyphShare / 2), Vec2(0.5f + kGlyphShare / 2));
}

RectTransform& AddBadgeRect(RectTransform& face, std::string name) {
    // Both corners of the span are one point, which leaves the size fixed at 44 however large the
    // face is.
    return face.AddRect(std::move(name)).Span(kUpperRightRim, kUpperRightRim).Size(kSignSize);
}

CanvasGroup& AttentionSign(RectTransform& rect) {
    AddColoredDisc(rect, "IconAttention", kAttentionColor);
    return rect.Add<CanvasGroup>();
}

}  // namespace lumbrel::Kit
