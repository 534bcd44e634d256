/*
 * Lays out the play-time interface over the board: the top panel, the corner buttons and the undo
 * button, whose slots keep their margins and grow in landscape. BuildHudScene first makes bare
 * buttons, whose CanvasGroup, DefaultButton and disc travel together as a HudButton, and the Dress
 * functions then add pictures, handlers and behaviour. The groups and labels end up in one
 * UIElementsVisibleController. The skins slot is shared: it holds the button and the crystals
 * counter, and it is also the target of the crystal animation.
 */
#include "app/scenes/hud_scene.h"

#include "app/scenes/scene_kit.h"
#include "core/text/label_components.h"
#include "puzzle/view/crystals/crystal_animation.h"
#include "ui/hud/crystals_counter.h"
#include "ui/hud/hint_button.h"
#include "ui/hud/lock_view_button.h"
#include "ui/hud/stand_in.h"
#include "ui/hud/ui_elements_visible_controller.h"
#include "ui/layout/mirroring.h"
#include "ui/layout/orientation_layout.h"
#include "ui/layout/scalers.h"
#include "ui/popups/ui_buttons_listener.h"
#include "ui/shop/skins_button.h"
#include "ui/widgets/flickering_element.h"
#include "ui/widgets/ui_attention_element.h"

namespace lumbrel {
namespace {

// The upper two share their row with the title.
constexpr float kUpperButtonSize = 96;
// How far outside its disc a button still takes a press.
constexpr float kTouchMargin = 14;
constexpr float kLabelGap = 12;
constexpr Vec2 kLabelSize{132, 48};
constexpr TextStyle kLabelStyle{.size = 30, .weight = FontWeight::Medium};

// A place for a button, `kMargin` from the edges that it stands at. In landscape it grows, margins and all.
RectTransform& AddSlot(RectTransform& area, Vec2 place, float size) {
    // The corner is the button plus a margin on both sides, and the slot of the button's own size
    // lies in its middle. The scale sits on the corner, so one factor enlarges button and margin
    // together.
    RectTransform& corner = area.AddRect("Corner").Pin(place).Size(size + 2 * Kit::kMargin);
    corner.Add<LandscapeScale>(Kit::kLandscapeScale);
    return corner.AddRect("Slot").Size(size);
}

struct HudButton {
    CanvasGroup& group;
    DefaultButton& button;
    RectTransform& disc;
};

// The pressed rectangle reaches 14 units past the slot on every side, and the content is drawn in
// by the same 14, so the disc keeps the slot's size: a 96 slot takes presses over 124 units. The
// group sits on the outer rectangle and fades the whole button.
HudButton AddButton(RectTransform& slot, std::string name) {
    RectTransform& rect = slot.AddRect(std::move(name)).Fill(Margins::All(-kTouchMargin));
    const auto [button, face] = Kit::Button(rect);
    return {rect.Add<CanvasGroup>(), button, face.AddRect("Content").Fill(Margins::All(kTouchMargin))};
}

// Pinned by its top edge 48 + 12 = 60 units above the slot's top, so the label's lower edge stays
// 12 clear of the button.
RectTransform& AddRectAbove(RectTransform& slot) {
    return slot.AddRect("Label")
        .Pin(Anchor::Top, {0, kLabelSize.y + kLabelGap})
        .Size(kLabelSize.x + Kit::kMargin, kLabelSize.y);
}

// The left edge goes 132 + 12 = 144 units left of the slot's, which leaves the gap of 12 between
// label and button.
RectTransform& AddRectBeside(RectTransform& slot, std::string name) {
    return slot.AddRect(std::move(name))
        .Pin(Anchor::Left, {-kLabelSize.x - kLabelGap, 0})
        .Size(kLabelSize.x, kLabelSize.y);
}

// It ends at the button beside it.
Text& BesideLabel(RectTransform& rect, std::string composedText) {
    Text& label = Kit::ThemedLabel(rect, std::move(composedText), kLabelStyle);
    label.style.alignment = Anchor::Right;
    return label;
}

Text& TotalLabel(RectTransform& rect) {
    Text& label = BesideLabel(rect, "");
    label.style.size = 36;
    label.style.weight = FontWeight::Bold;
    // Digits and signs keep their order when the interface reads from the right.
    label.style.forceLeftToRight = true;
    return label;
}

UIAttentionElement& DressGameMenuButton(const HudButton& menu) {
    Kit::AddThemedDisc(menu.disc, "IconPause");
    menu.button.OnClick(UIButtonsListener::OnGameMenuOpenClick).isBackButtonTarget = true;
    return menu.button.object().Add<UIAttentionElement>(
        Kit::AttentionSign(Kit::AddBadgeRect(menu.disc, "Attention")),
        AttentionController::ElementId::GameplayMenuButton);
}

void DressHintButton(const HudButton& hint) {
    Kit::AddThemedDisc(hint.disc, "IconHint");
    hint.button.OnClick(UIButtonsListener::OnHintClick);

    RectTransform& number = Kit::AddBadgeRect(hint.disc, "Number");
    Kit::ThemedPicture(number, "Circle");
    RectTransform& digits = number.AddRect("Digits").Fill({.left = 5, .right = 5});
    Text& numberText = Kit::Label(digits, "", {.size = 28, .weight = FontWeight::Bold});
    digits.Add<UIColorElement>(Kit::Theme::BackgroundColorA);
    Image& adSign = Kit::ThemedPicture(Kit::AddBadgeRect(hint.disc, "AdSign"), "BadgeVideo");
    hint.button.object().Add<HintButton>(HintButton::Parts{numberText, number, adSign, hint.disc});
}

// Between the two lower buttons in portrait, and above the right one in landscape.
HudButton AddUndoButton(RectTransform& area) {
    // In landscape the hint button's corner is (button + two margins) times the landscape scale
    // high. Rising by 1.1 of that leaves a tenth of a corner between the two buttons, and going
    // left by half its width centres one over the other.
    constexpr float kLandscapeRise = 1.1f * (Kit::kButtonSize + 2 * Kit::kMargin) * Kit::kLandscapeScale;
    // A point without size: the slot stands on it by its bottom edge, so moving the point to its
    // landscape place moves the whole button.
    RectTransform& place = area.AddRect("UndoPlace").Pin(Anchor::Bottom).Size(0);
    const float halfWidth = (Kit::kButtonSize / 2 + Kit::kMargin) * Kit::kLandscapeScale;
    place.Add<LandscapeTransform>(
        area.AddRect("UndoLandscapePlace").Pin(Anchor::BottomRight, {-halfWidth, kLandscapeRise}).Size(0));

    const HudButton undo = AddButton(AddSlot(place, Anchor::Bottom, Kit::kButtonSize), "UndoButton");
    // Its arrow points back, which is the other way when reading goes from the right.
    Kit::AddThemedDisc(undo.disc, "IconUndo").object().Add<ReadingMirror>();
    undo.button.OnClick(UIButtonsListener::OnUndoClick);
    return undo;
}

void DressLockViewButton(const HudButton& lock) {
    Image& unlocked = Kit::AddThemedDisc(lock.disc, "IconUnlocked");
    Image& locked = Kit::ThemedPicture(Kit::AddGlyphRect(lock.disc), "IconLocked");
    LockViewButton& behaviour = lock.button.object().Add<LockViewButton>(unlocked.object(), locked.object());
    lock.button.OnClick([&behaviour] { behaviour.OnClick(); });
}

SkinsButton& DressSkinsButton(const HudButton& skins) {
    constexpr float kCrystalSize = 36;
    skins.button.OnClick(UIButtonsListener::OnSkinsShopClick);
    // Added first, so the rays lie behind the disc, and kept outside the flickered part. They
    // reach 34 units past the disc: 96 + 68 = 164 across.
    Image& rays = Kit::Picture(skins.disc.AddRect("Rays").Fill(Margins::All(-34)), "Sparks");
    RectTransform& flickered = skins.disc.AddRect("Flickered").Fill();
    Image& glyph = Kit::AddThemedDisc(flickered, "IconSkins");
    Image& filled = Kit::ThemedPicture(glyph.object().AddRect("Filled").Fill(), "IconSkinsFilled");

    RectTransform& sign = Kit::AddBadgeRect(flickered, "Attention");
    RectTransform& circle = sign.AddRect("Circle").Fill();
    Kit::AddColoredDisc(circle, "IconAttention", Kit::kAttentionColor);

    // The total is 132 wide. The crystal takes 36 at its right end and the number stops 38 short
    // of that end, which leaves the digits 94 units and a gap of 2. One group fades both.
    RectTransform& total = AddRectBeside(skins.disc, "Total");
    RectTransform& crystal = total.AddRect("Crystal").Pin(Anchor::Right).Size(kCrystalSize);
    Kit::ThemedPicture(crystal, "Crystal");
    return skins.button.object().Add<SkinsButton>(SkinsButton::Parts{
        .mainImage = glyph,
        .filledImage = filled,
        .rays = rays,
        .flickering = flickered.Add<FlickeringElement>(flickered),
        .attentionSign = sign.Add<CanvasGroup>(),
        .attentionSignCircle = circle,
        .totalCanBuyText = Kit::Label(sign.AddRect("Count").Fill(), "", kLabelStyle),
        .textCanvasGroup = total.Add<CanvasGroup>(),
        .percentsText = TotalLabel(total.AddRect("Number").Fill({.right = kCrystalSize + 2})),
        .crystalSign = crystal});
}

// The skins button shows the total itself, so the counter takes its place while it is away, as on bonus
// levels.
void AddCrystalsCounter(RectTransform& slot, const CanvasGroup& skinsButton,
                        const CrystalAnimation& crystalAnimation) {
    // A child of the slot and not of the button, so the button's group does not fade it. The outer
    // group belongs to StandIn and the inner one to CrystalsCounter; their fades multiply, so
    // neither overwrites the other.
    RectTransform& standIn = slot.AddRect("CrystalsCounter").Fill();
    standIn.Add<StandIn>(standIn.Add<CanvasGroup>(), skinsButton);

    RectTransform& counter = standIn.AddRect("Counter").Fill();
    Image& wave = Kit::ThemedPicture(Kit::AddGlyphRect(counter), "Crystal");
    Kit::ThemedPicture(Kit::AddGlyphRect(counter), "Crystal");
    // No disc is drawn here, so the number may come closer: its parent ends 12 left of the slot,
    // and letting it out by 24 takes it 12 into the slot.
    RectTransform& number = AddRectBeside(counter, "Total").AddRect("Number").Fill({.right = -2 * kLabelGap});
    Text& total = TotalLabel(number);
    number.Add<UITextHelper>(total, FontSize::Crystals);
    counter.Add<CrystalsCounter>(
        CrystalsCounter::Parts{total, counter.Add<CanvasGroup>(), wave, crystalAnimation});
}

}  // namespace

HudScene BuildHudScene(RectTransform& canvas, CrystalAnimation& crystalAnimation) {
    RectTransform& gameplayUI = canvas.AddRect("GameplayUI").Fill();
    RectTransform& area = Kit::AddSafeArea(gameplayUI);
    const TopPanelScene topPanel = BuildTopPanelScene(area);

    RectTransform& menuSlot = AddSlot(area, Anchor::BottomLeft, Kit::kButtonSize);
    RectTransform& hintSlot = AddSlot(area, Anchor::BottomRight, Kit::kButtonSize);
    RectTransform& skinsSlot = AddSlot(area, Anchor::TopRight, kUpperButtonSize);
    const HudButton menu = AddButton(menuSlot, "GameMenuButton");
    const HudButton hint = AddButton(hintSlot, "HintButton");
    const HudButton skins = AddButton(skinsSlot, "SkinsButton");
    const HudButton lock = AddButton(AddSlot(area, Anchor::TopLeft, kUpperButtonSize), "LockViewButton");
    DressHintButton(hint);
    DressLockViewButton(lock);

    SkinsButton& skinsButton = DressSkinsButton(skins);
    AddCrystalsCounter(skinsSlot, skins.group, crystalAnimation);
    // The slot and not the button is the target, as the slot stays in place whichever of the
    // button and the counter is showing.
    crystalAnimation.crystalTargetPosition = skinsSlot;
    crystalAnimation.onParticleArrived.Connect([&skinsButton] { skinsButton.OnCrystalParticleAdded(); })
        .Keep();

    // Filling this list also finishes the scene: the menu button is dressed, and the undo button
    // and the labels are created, while the entries are evaluated in the order written.
    const UIElementsVisibleController::Parts elements{
        .gameMenuButton = menu.group,
        .gameMenuAttention = DressGameMenuButton(menu),
        .gameHintButton = hint.group,
        .undoButton = AddUndoButton(area).group,
        .skinsButton = skins.group,
        .lockViewButton = lock.group,
        .topPanel = topPanel.group,
        .movesLabel = topPanel.movesBar,
        .tutorialLabel = topPanel.tutorialLabel,
        .hintLabel = Kit::ThemedLabel(AddRectAbove(hintSlot), "[Label_Hint]", kLabelStyle),
        .gameMenuLabel = Kit::ThemedLabel(AddRectAbove(menuSlot), "[Label_Menu]", kLabelStyle),
        .skinsLabel = BesideLabel(AddRectBeside(skinsSlot, "Label"), "[Label_Skins]")};
    return {gameplayUI, topPanel, gameplayUI.Add<UIElementsVisibleController>(elements)};
}

}  // namespace lumbrel
