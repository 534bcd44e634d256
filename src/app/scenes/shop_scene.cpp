/*
 * Builds the skins shop as a tree of rectangles and hands back the SkinsShop that runs it, with a
 * canvas group over the whole tree. A full-screen layer lies beneath the card and passes the
 * touches that miss the card to the shop as gameplay clicks. On the card, a mirrored row holds two
 * pages of cells in a masked viewport, and one ScrollSnap serves the viewport, the arrows and the
 * dots. The helpers only build and wire: what a press does is left to SkinShopItem, SkinsShop and
 * the snap.
 */
#include "app/scenes/shop_scene.h"

#include "app/scenes/scene_kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_snap.h"
#include "ui/layout/mirroring.h"
#include "ui/shop/get_new_button.h"
#include "ui/shop/page_indicators.h"
#include "ui/shop/shop_card_layout.h"
#include "ui/shop/skin_selection.h"
#include "ui/shop/skin_shop_item.h"
#include "ui/shop/skins_page.h"
#include "ui/shop/skins_shop.h"
#include "ui/widgets/empty_interactive.h"
#include "ui/widgets/flickering_element.h"
#include "ui/widgets/touch_area.h"

namespace lumbrel {
namespace {

using Kit::Theme;

constexpr float kCellSize = 124;
// Five cells take 5 * 124 + 4 * 10 = 660 units across and three take 392 down, which leaves 12 on
// each side of a page. The selection frame is 134 wide and needs 5 of those around its cell, so
// larger cells or gaps call for a larger kPageSize.
constexpr float kCellGap = 10;
// Three rows of five cells, either way up, with room for the selection around them. In landscape the whole
// card grows, to make up for the smaller units of the canvas there.
constexpr Vec2 kPageSize{684, 416};
constexpr float kCellRounding = 0.8f;
// A 4:3 screen shrinks the card to three quarters; a button this large is then still enough for a thumb.
constexpr float kThumbReach = 116;

// A sound of the button's own would double the one that the shop plays.
DefaultButton& Silent(DefaultButton& button) {
    button.soundType = SoundType::none;
    return button;
}

// The button also takes presses this far outside its rectangle.
void AddReach(RectTransform& button, Margins margins) {
    // A negative margin makes the child stick out of the button, so callers pass the extra reach
    // as a number below zero.
    button.AddRect("Reach").Fill(margins).Add<EmptyInteractive>();
}

// SkinsPage receives this function and makes its cells with it. The cell gets no size here, since
// the GridLayout of the page sets it.
SkinShopItem& AddCell(SceneObject& page) {
    RectTransform& cell = page.AddRect("Skin");
    const auto [button, face] = Kit::Button(cell);
    // The white keeps dark icons readable in dark themes; the themed frame marks the cell in light ones.
    Kit::Picture(face.AddRect("Plate").Fill(), "Panel", kWhite.WithAlpha(0.18f)).borderScale = kCellRounding;
    RectTransform& tile = face.AddRect("Tile").Fill();
    tile.Add<CanvasGroup>(0.08f);
    Image& frame = Kit::ThemedPicture(tile, "Panel");
    frame.borderScale = kCellRounding;
    RectTransform& iconRect = face.AddRect("Icon").Fill(Margins::All(6));
    // The row above the pages has a ReadingMirror as well. The two flips cancel out, so the
    // picture itself is not shown reversed.
    iconRect.Add<ReadingMirror>();  // the whole shop is flipped
    Image& icon = iconRect.Add<Image>();
    icon.preserveAspect = true;
    Image& lock = Kit::ThemedPicture(Kit::AddGlyphRect(face), "IconLocked");

    // The item lives in the same cell as the button, so the reference held by the click handler
    // stays good as long as the button is there.
    auto& item = cell.Add<SkinShopItem>(SkinShopItem::Parts{lock, icon, frame});
    Silent(button).OnClick([&item] { item.OnClick(); });
    return item;
}

// Returns a pointer because the array of pages that goes to the shop cannot hold references.
SkinsPage* AddPage(RectTransform& pages) {
    RectTransform& page = pages.AddRect("Page");
    auto& grid = page.Add<GridLayout>();
    grid.cellSize = Vec2(kCellSize);
    grid.spacing = Vec2(kCellGap);
    grid.alignment = Anchor::Center;
    return &page.Add<SkinsPage>(AddCell);
}

// One frame serves both pages, so it hangs in the viewport and not in a page. There the mask clips
// it along with the cells.
SkinSelection& AddSelection(RectTransform& viewport) {
    RectTransform& frame = viewport.AddRect("Selection").Size(kCellSize + kCellGap);
    return frame.Add<SkinSelection>(Kit::ThemedPicture(frame, "PanelOutline"));
}

void AddArrow(RectTransform& row, ScrollSnap& pages, bool isPrevious) {
    const int step = isPrevious ? -1 : 1;
    RectTransform& rect = row.AddRect(isPrevious ? "ShopPreviousPage" : "ShopNextPage");
    const auto [button, face] =
        Kit::Button(rect.Pin(isPrevious ? Anchor::Left : Anchor::Right, {step * 70, 0}).Size(88, 200));
    // 88 - 116 = -28, which widens the reach to 116 on the outer side only. Growing inwards would
    // cover cells and take their presses.
    const float outwards = rect.width() - kThumbReach;
    AddReach(rect, isPrevious ? Margins{.left = outwards} : Margins{.right = outwards});
    // Counts from the page that the snap is heading for, so a press during a slide continues from
    // where the slide will end.
    button.OnClick([&pages, step] { pages.GoToPage(pages.targetPage() + step); });
    Image& arrow =
        Kit::ThemedPicture(face.AddRect("Arrow").Size(56), isPrevious ? "IconArrowLeft" : "IconArrowRight");
    rect.Add<SkinsPageArrow>(arrow, pages, isPrevious);
}

void AddDots(RectTransform& skins, const ScrollSnap& pages) {
    constexpr float kDotStep = 32;
    for (int page = 0; page < SkinsShop::kPages; ++page) {
        RectTransform& dot = skins.AddRect("PageDot").Span(Anchor::Bottom, Anchor::Bottom).Size(16);
        // Centres the dots as a group: with two pages they stand at -16 and 16.
        dot.setAnchoredPosition({(page - (SkinsShop::kPages - 1) / 2.0f) * kDotStep, -7});
        dot.Add<SkinsPageDot>(Kit::ThemedPicture(dot, "Dot"), pages, page);
    }
}

GetNewButton& AddContinueButton(RectTransform& card, std::function<void()> action) {
    RectTransform& rect = card.AddRect("ShopContinue").Pin(Anchor::Bottom, {0, 28}).Size(380, 96);
    const auto [button, face] = Kit::Button(rect);
    // (96 - 116) / 2 = -10, so the reach is 10 units wider on every side and 116 high.
    AddReach(rect, Margins::All((rect.height() - kThumbReach) / 2));
    Silent(button).OnClick(std::move(action)).isBackButtonTarget = true;

    RectTransform& pill = face.AddRect("Pill").Fill();
    Kit::RoundEnds(Kit::ThemedPicture(pill, "Pill"));
    RectTransform& label = pill.AddRect("Label").Fill();
    Text& text = Kit::Label(label, "", {.size = 40, .weight = FontWeight::Medium});
    // The same theme colour as the card's ground, so the text contrasts with the pill wherever the
    // ground does.
    label.Add<UIColorElement>(Theme::BackgroundColorA);
    return rect.Add<GetNewButton>(
        GetNewButton::Parts{.canvasGroup = rect.Add<CanvasGroup>(),
                            .attentionSign = Kit::AttentionSign(Kit::AddBadgeRect(pill, "Attention")),
                            .buttonText = text,
                            .flickering = pill.Add<FlickeringElement>(pill)});
}

RectTransform& AddCard(RectTransform& area, const ShopCardLayout::Board& board) {
    RectTransform& card = area.AddRect("Card").Size(ShopCardLayout::kSize.x, ShopCardLayout::kSize.y);
    card.Add<ShopCardLayout>(board);
    // The card hides the shadow's middle.
    Kit::Picture(card.AddRect("Shadow").Fill({.left = -32, .right = -32, .top = -28, .bottom = -36}),
                 "PanelShadow", kBlack.WithAlpha(0.16f))
        .centerCovered = true;
    constexpr float kSheen = 0.06f;
    Image& ground =
        Kit::ThemedPicture(card.AddRect("Ground").Fill(), "Pill", 1, Theme::BackgroundColorA, kSheen);
    // Stops presses on the bare parts of the card. Without it they would fall through to
    // ShopOutside and count as clicks on the game.
    ground.raycastTarget = true;
    RectTransform& title = card.AddRect("Title").Pin(Anchor::Top, {0, -18}).Size(600, 64);
    Kit::ThemedLabel(title, "[Shop_Title]", {.size = 40, .weight = FontWeight::Bold});
    return card;
}

}  // namespace

// Children added later lie on top, so ShopOutside has to come before the card, or it would take
// the card's presses.
ShopScene BuildShopScene(RectTransform& canvas, const ShopCardLayout::Board& board) {
    RectTransform& root = canvas.AddRect("SkinsShop").Fill();
    RectTransform& outside = root.AddRect("ShopOutside").Fill();
    RectTransform& card = AddCard(Kit::AddSafeArea(root), board);

    RectTransform& skins = card.AddRect("Skins").Pin(Anchor::Top, {0, -88});
    skins.Size(kPageSize.x, kPageSize.y);
    // The pages follow one another in the way of reading, and so do the arrows, the dots and a swipe.
    RectTransform& row = skins.AddRect("Row").Fill();
    row.Add<ReadingMirror>();
    RectTransform& viewport = row.AddRect("Viewport").Fill();
    // Gives the viewport a surface of its own, so that a swipe can also start in the gaps between
    // cells.
    viewport.Add<EmptyInteractive>();
    viewport.Add<Mask>();
    RectTransform& content = viewport.AddRect("Pages");
    const std::array pages{AddPage(content), AddPage(content)};
    auto& snap = viewport.Add<ScrollSnap>(content);
    // Added after the pages, so that the frame is drawn over the cells.
    SkinSelection& selection = AddSelection(viewport);
    AddArrow(row, snap, true);
    AddArrow(row, snap, false);
    AddDots(row, snap);

    // The shop needs this button to be built and does not exist yet, so the handler looks it up at
    // the time of the press.
    GetNewButton& button = AddContinueButton(card, [&root] { root.Get<SkinsShop>()->OnButtonClick(); });
    auto& shop = root.Add<SkinsShop>(SkinsShop::Parts{button, selection, pages, skins});
    outside.Add<EmptyInteractive>();
    outside.Add<TouchArea>().onTouchEvent.Connect([&shop] { shop.OnGameplayClick(); }).Keep();
    return {shop, root.Add<CanvasGroup>()};
}

}  // namespace lumbrel
