/*
 * Rebuild takes the banner's height and picks the card or the strip, and that choice sets the
 * places and scales of the icon, texts and board. The text gradient is then fitted to the name,
 * and the direction of the language is applied last. Positions are worked out for left-to-right
 * reading throughout, since mirroring the whole banner takes care of the other case.
 */
#include "ui/menu/mode_banner_layout.h"

#include "core/text/locale.h"

namespace lumbrel {
namespace {

// Banner heights at which the layout changes.
constexpr float kLowestStrip = 100;
constexpr float kTallestStrip = 210;
constexpr float kIconGrowsFrom = 250;
constexpr float kTallestCard = 350;

constexpr float kModeFontSize = 52;
constexpr float kProgressFontSize = 34;
constexpr float kStripIconSide = 120;
constexpr float kStripBoardX = -65;
constexpr float kCardBoardX = -103;
// The gradient's length, in lengths of the name.
constexpr float kGradientReach = 2.5f;

}  // namespace

void ModeBannerLayout::Rebuild() {
    // While syncing is on, a size given through setSize lasts only until the next rebuild.
    if (syncSizeWithParent) setSize(rectTransform().parentRect()->size());
    if (const float height = size().y; height > kTallestStrip) {
        LayOutCard(height);
    } else {
        LayOutStrip(height);
    }
    UpdateTextGradient();
    UpdateDirection();
}

void ModeBannerLayout::LayOutCard(float height) {
    const float tallness = InverseLerp(kTallestStrip, kTallestCard, height);
    const float scale = Lerp(0.65f, 1.2f, tallness);
    // The icon starts to grow later than the texts: at a height of 300 it is halfway, at 130.
    const float icon = Lerp(100.0f, 160.0f, InverseLerp(kIconGrowsFrom, kTallestCard, height));
    const float texts =
        scale * (parts_.progressText.rectTransform().height() + parts_.modeText.rectTransform().height());
    // The free height is shared equally below the texts, between them and the icon, and above the
    // icon. With a height of 350, texts of 100 and an icon of 160, each gap is 30.
    const float gap = (height - texts - icon) / 3;

    PlaceTexts({gap, gap}, scale);
    PlaceIcon({gap, texts + 2 * gap}, icon);
    PlaceBoard({kCardBoardX, texts + 1.2f * gap}, Lerp(0.83f, 1.13f, tallness));
}

void ModeBannerLayout::LayOutStrip(float height) {
    const float texts =
        parts_.progressText.rectTransform().height() + parts_.modeText.rectTransform().height();
    // At a height of 200 the icon stands 40 up and 26 in, and the texts start at 2 * 26 + 120 =
    // 172.
    const float iconY = (height - kStripIconSide) / 2;
    const float iconX = 0.65f * iconY;

    PlaceTexts({2 * iconX + kStripIconSide, 0.4f * (height - texts)}, 1);
    PlaceIcon({iconX, iconY}, kStripIconSide);
    PlaceBoard({kStripBoardX, 0.4f * height},
               Lerp(0.5f, 0.8f, InverseLerp(kLowestStrip, kTallestStrip, height)));
}

void ModeBannerLayout::PlaceTexts(Vec2 progressCorner, float scale) {
    RectTransform& progress = parts_.progressText.rectTransform();
    progress.setAnchoredPosition(progressCorner + Vec2(progressTextOffsetX, 0));
    // Scaling changes the font size and not the rectangle, so the height of the progress line is
    // scaled here by hand to set the name right above it.
    parts_.modeText.rectTransform().setAnchoredPosition(progressCorner + Vec2(0, scale * progress.height()));
    parts_.progressText.style.size = static_cast<float>(RoundToInt(kProgressFontSize * scale));
    parts_.modeText.style.size = static_cast<float>(RoundToInt(kModeFontSize * scale));
}

void ModeBannerLayout::PlaceIcon(Vec2 corner, float side) {
    parts_.modeIcon.Size(side).setAnchoredPosition(corner);
}

void ModeBannerLayout::PlaceBoard(Vec2 position, float scale) {
    parts_.boardImage.setAnchoredPosition(position);
    parts_.boardImage.setLocalScale(Vec3(scale));
}

void ModeBannerLayout::UpdateTextGradient() {
    const float nameWidth = parts_.modeText.preferredWidth();
    const float nameEnd = parts_.modeText.object().TransformPoint({nameWidth, 0, 0}).x;
    // The board's pivot is on its right edge, so its left edge is one width back. Both ends go
    // through TransformPoint to be compared in one space.
    const float boardStart = parts_.boardImage.TransformPoint({-parts_.boardImage.width(), 0, 0}).x;
    parts_.textGradient.setActive(nameEnd > boardStart && !Locale::isRightAlignLanguage());
    parts_.textGradient.Size(parts_.textGradient.width(), kGradientReach * nameWidth);
}

// The whole banner is mirrored, and its texts are mirrored back.
void ModeBannerLayout::UpdateDirection() {
    const bool isMirrored = Locale::isRightAlignLanguage();
    const Vec2 start = isMirrored ? Anchor::BottomRight : Anchor::BottomLeft;
    const Vec3 scale(isMirrored ? -1 : 1, 1, 1);
    for (Text* const text : {&parts_.modeText, &parts_.progressText}) {
        text->style.alignment = start;
        // Each text flips about its pivot. With the pivot on the right, a text that is flipped
        // back still spreads away from the same corner of the banner.
        text->rectTransform().setPivot(start);
        text->object().setLocalScale(scale);
    }
    object().setLocalScale(scale);
}

}  // namespace lumbrel
