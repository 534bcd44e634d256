#include "app/scenes/popup_scene.h"

#include "app/scenes/scene_kit.h"
#include "core/text/label_components.h"
#include "core/text/locale.h"
#include "core/text/ui_localized_text.h"
#include "puzzle/visuals/sprites/ui_atlas_image.h"
#include "ui/layout/mirroring.h"
#include "ui/layout/orientation_layout.h"
#include "ui/layout/scalers.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_controller.h"
#include "ui/widgets/button_highlight.h"
#include "ui/widgets/empty_interactive.h"
#include "ui/widgets/ui_attention_element.h"

namespace lumbrel {
namespace {

constexpr float kLandscapeScale = 1.55f;
constexpr float kLandscapeLift = 44;
constexpr float kLeastHeight = 980;  // a nearly square window has less, and everything shrinks

constexpr float kVeilAlpha = 0.78f;
constexpr float kTextWidth = 672;
constexpr float kSheetWidth = 736;  // as wide as the card
// The card reaches this far past the content; so does the veil, which puts its corners off the screen.
constexpr Margins kCardPadding{.left = -32, .right = -32, .top = -38, .bottom = -38};
constexpr float kCardDrop = 14;  // keeps it clear of the HUD's top panel
constexpr float kCardRounding = 1.5f;
constexpr float kShadowReach = 32 * kCardRounding;
constexpr float kShadowDrop = 12;
constexpr float kRimWidth = 3;

constexpr Vec2 kRowSize{620, 124};
constexpr float kLowestRowY = -400;
constexpr float kRowPadding = 12;
constexpr float kRowDepth = 7;
constexpr float kAnswerDiscSize = 132;
constexpr Color kSwitchedOffColor = Color::Hex(0x8E93A3);

// Glyphs pop in a little too far; labels wait for them.
const Curve kImageCurve{{{0, 0, 3}, {0.65f, 1.06f, 0}, {1, 1, 0}}};
const Curve kTextCurve{{{0, 0, 0}, {0.3f, 0, 0}, {1, 1, 0}}};

// The layers that each scale a button for their own reason.
struct ButtonFrame {
    Kit::ButtonParts press;
    RectTransform& pulse;
    RectTransform& scaleCont;
    RectTransform& content;
    RectTransform& background;
};

ButtonFrame AddButtonFrame(RectTransform& rect) {
    const Kit::ButtonParts press = Kit::Button(rect);
    RectTransform& pulse = press.face.AddRect("Pulse").Fill();
    RectTransform& scaleCont = pulse.AddRect("Scale").Fill();
    RectTransform& content = scaleCont.AddRect("Content").Fill();
    return {press, pulse, scaleCont, content, content.AddRect("Background").Fill()};
}

// Puts a disc with its glyph at one place in the frame, and makes a popup button of it all.
PopupButton& FinishButton(const ButtonFrame& frame, Text& label, Vec2 discAnchor, Vec2 discOffset,
                          float discSize) {
    const auto atDisc = [&](RectTransform& parent, std::string name) -> RectTransform& {
        return parent.AddRect(std::move(name))
            .Pin(discAnchor, discOffset)
            .Size(discSize)
            .Pivot(Anchor::Center);
    };
    RectTransform& face = atDisc(frame.content, "Image");
    RectTransform& badge = Kit::AddBadgeRect(face, "AttentionSign");
    SceneObject& root = frame.press.button.object();
    label.object().Add<UITextHelper>(label, FontSize::Button);

    RectTransform& glyph = Kit::AddGlyphRect(face);
    UIAtlasImage& image = glyph.Add<UIAtlasImage>("IconEmpty");
    glyph.Add<ReadingMirror>([&image] { return ShowsDirection(image.spriteName()); });

    return root.Add<PopupButton>(PopupButton::Parts{
        .button = frame.press.button,
        .highlight = frame.pulse.Add<ButtonHighlight>(frame.pulse),
        .attention = root.Add<UIAttentionElement>(Kit::AttentionSign(badge)),
        .scaleCont = frame.scaleCont,
        .image = image,
        .mainImageCanvasGroup = face.Add<CanvasGroup>(),
        .text = label,
        .localizedText = label.object().Add<UILocalizedText>(label),
        .bgCont = frame.background.Add<CanvasGroup>(),
        .coloredBg = Kit::Picture(atDisc(frame.background, "Colored"), "Circle"),
        .grayBg = Kit::Picture(atDisc(frame.background, "Gray"), "Circle", kSwitchedOffColor),
        .offCircle = Kit::ThemedPicture(atDisc(frame.background, "OffCircle"), "Ring", 0.35f),
        .imageCurve = kImageCurve,
        .textCurve = kTextCurve});
}

// Raised like a key, and opaque, so that the board behind the veil does not show through the words. The
// edge and the rim show only beyond the plate, which hides their middles, so those are not drawn while the
// key is opaque: a menu has several of these over most of the screen.
void AddPlate(RectTransform& rect, std::string_view sprite, Image& (*round)(Image&)) {
    constexpr float kSheen = 0.12f;
    const Margins lowered{.top = kRowDepth, .bottom = -kRowDepth};
    const auto underPlate = [](Image& image) { image.centerCovered = true; };
    underPlate(round(Kit::Picture(rect.AddRect("Edge").Fill(lowered), sprite, kBlack.WithAlpha(0.14f))));
    underPlate(round(Kit::ThemedPicture(rect.AddRect("Rim").Fill(Margins::All(-2)), sprite, 0.12f)));
    round(Kit::ThemedPicture(rect.AddRect("Plate").Fill(), sprite, 1, Kit::Theme::BackgroundColorA, kSheen));
}

// A pill with the disc at the end that reading starts from.
PopupButton& AddRowButton(SceneObject& parent) {
    RectTransform& rect =
        parent.AddRect("Button").Pin(Anchor::Center, {0, kLowestRowY}).Size(kRowSize.x, kRowSize.y);
    const ButtonFrame frame = AddButtonFrame(rect);
    frame.press.button.useCustomPushScale = true;
    frame.press.button.customPushScale = 0.96f;
    AddPlate(frame.background, "Capsule", Kit::RoundEnds);

    RectTransform& labelRect = frame.content.AddRect("Label").Fill({kRowSize.y + 18, 40, 15, 15});
    Text& label = Kit::ThemedLabel(labelRect, "", {.weight = FontWeight::Medium});
    labelRect.Add<UITextArabicAlign>(label);

    PopupButton& button =
        FinishButton(frame, label, Anchor::Left, {kRowPadding, 0}, kRowSize.y - 2 * kRowPadding);
    for (SceneObject* mirrored : {rect.Find("Content"), rect.Find("Label"), rect.Find("Image")}) {
        mirrored->Add<ReadingMirror>();
    }
    return button;
}

// A disc with its label underneath.
PopupButton& AddAnswerButton(SceneObject& parent) {
    RectTransform& rect =
        parent.AddRect("Answer").Pin(Anchor::Bottom, {0, 4}).Size(236, 216).Pivot(Anchor::Center);
    rect.Add<ApplyPopupButtonScale>();
    const ButtonFrame frame = AddButtonFrame(rect);
    Text& label = Kit::ThemedLabel(frame.content.AddRect("Label").Pin(Anchor::Bottom).Size(228, 68), "",
                                   {.weight = FontWeight::Medium});
    return FinishButton(frame, label, Anchor::Top, {0, -6}, kAnswerDiscSize);
}

Text& AddTextLine(SceneObject& parent) {
    RectTransform& rect = parent.AddRect("Line").Size(kTextWidth, 84);
    rect.Add<ApplyPopupButtonScale>();
    Text& line = Kit::ThemedLabel(rect, "", {.minScale = 0.8f});
    rect.Add<UITextHelper>(line, FontSize::Popup);
    return line;
}

Image& Rounded(Image& panel) {
    panel.borderScale = kCardRounding;
    return panel;
}

// A dimmed game, a shadow and a fine rim, which keeps a dark card apart from a dark sky.
CanvasGroup& AddBackdrop(RectTransform& card) {
    constexpr float kAnyScreen = 20000;
    RectTransform& backdrop = card.AddRect("Backdrop").Fill();
    backdrop.AddRect("Dim").Size(kAnyScreen).Add<Image>(nullptr, kBlack.WithAlpha(0.08f));
    const Margins shadow{-kShadowReach, -kShadowReach, kShadowDrop - kShadowReach,
                         -kShadowDrop - kShadowReach};
    Rounded(Kit::Picture(backdrop.AddRect("Shadow").Fill(shadow), "PanelShadow", kBlack.WithAlpha(0.25f)));
    Rounded(Kit::ThemedPicture(backdrop.AddRect("Rim").Fill(Margins::All(-kRimWidth)), "Panel", 0.14f));
    return backdrop.Add<CanvasGroup>();
}

// What the credits are written on. A board stands on its upper edge.
CanvasGroup& AddTextSheet(RectTransform& textParent, const RectTransform& screen) {
    constexpr Vec2 kPictureSize{324, 234};
    RectTransform& sheet = textParent.AddRect("Sheet").Size(kSheetWidth, 0);
    AddPlate(sheet, "Panel", Rounded);
    RectTransform& top = sheet.AddRect("Top").Pin(Anchor::Top).Size(0);
    // The lower the screen, the smaller it is. In landscape there is no room for it at all.
    top.Add<LandscapeScale>(0.0f);
    RectTransform& picture =
        top.AddRect("Picture").Pin(Anchor::Bottom, {0, -24}).Size(kPictureSize.x, kPictureSize.y);
    Kit::Picture(picture, "BoardNormal");
    picture.Add<AspectRationScaler>(
        screen, picture,
        AspectRationScaler::Settings{
            .minAspect = 1.1f, .maxAspect = 1.45f, .minScale = 0, .maxScale = 0.85f});
    return sheet.Add<CanvasGroup>();
}

// The column is shorter on a wide screen, and is lifted to stay in the middle.
RectTransform& AddBigContentSize(RectTransform& parent) {
    RectTransform& landscape =
        parent.AddRect("BigContentSizeInLandscape").Fill(Margins::All(-kShadowReach - kLandscapeLift));
    landscape.setAnchoredPosition({0, kLandscapeLift});
    RectTransform& size = parent.AddRect("BigContentSize").Fill(Margins::All(-kShadowReach));
    size.Add<LandscapeTransform>(landscape);
    return size;
}

}  // namespace

PopupsController& BuildPopupScene(RectTransform& canvas, MainAnimations& mainAnimations) {
    RectTransform& popups = canvas.AddRect("Popups").Fill();
    RectTransform& window = popups.AddRect("Popup").Fill();
    window.Add<EmptyInteractive>();

    RectTransform& room = window.AddRect("Room").Fill();
    room.Add<MinRectHeight>(kLeastHeight);
    RectTransform& stage = room.AddRect("Stage").Fill();
    stage.Add<LandscapeScale>(kLandscapeScale);
    RectTransform& container = stage.AddRect("ContentContainer");
    RectTransform& card = container.AddRect("Card").Fill(kCardPadding);
    RectTransform& text = container.AddRect("Text");

    Popup& popup = window.Add<Popup>(Popup::Parts{
        .contentContainer = container,
        .smallContentSize =
            popups.AddRect("SmallContentSize").Pin(Anchor::Center, {0, -kCardDrop}).Size(kTextWidth, 0),
        .bigContentSize = AddBigContentSize(popups),
        .backdrop = AddBackdrop(card),
        .bg = Rounded(
            Kit::ThemedPicture(card.AddRect("Bg").Fill(), "Panel", kVeilAlpha, Kit::Theme::BackgroundColorA)),
        .textParent = text,
        .textSheet = AddTextSheet(text, popups),
        .textLinePrototype = AddTextLine,
        .buttonPrototype = AddRowButton,
        .horizontalButtonPrototype = AddAnswerButton});
    return popups.Add<PopupsController>(popup, mainAnimations);
}

}  // namespace lumbrel
