/*
 * Builds the main menu: a backdrop, a logo above, two round buttons below, and between them a
 * scrolling column with one banner for each mode in GlobalConfig::MainMenuModes. The logo and the
 * buttons each come back as a full-size rectangle that carries its own ghost cubes, so that each
 * group can be shifted whole. BuildMenuScene hands these, the banners, the column and the list's
 * mask to WindowToGameplay, which sits on an inactive window over everything else in the menu.
 */
#include "app/scenes/menu_scene.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/scenes/scene_kit.h"
#include "core/global_config.h"
#include "engine/ui/scroll_view.h"
#include "flow/transitions/window_to_gameplay.h"
#include "lib/transform_extensions.h"
#include "ui/layout/mirroring.h"
#include "ui/layout/orientation_layout.h"
#include "ui/layout/scalers.h"
#include "ui/menu/game_services_menu_button.h"
#include "ui/menu/main_menu_mode_banner.h"
#include "ui/menu/main_menu_scroll.h"
#include "ui/menu/menu_backdrop.h"
#include "ui/menu/mode_banner_layout.h"
#include "ui/popups/ui_buttons_listener.h"
#include "ui/widgets/empty_interactive.h"
#include "ui/widgets/ui_attention_element.h"

namespace lumbrel {
namespace {

struct ModeLook {
    GameMode mode;
    const char* name;
    Color color;  // deep enough for white text
};

// Each mode in GlobalConfig::MainMenuModes needs a row here, because AddBanner counts on its
// search finding one. The mode's name also forms the names of two sprites, its board drawing and
// its icon, so both have to exist for it.
constexpr ModeLook kModeLooks[] = {
    {GameMode::Normal, "[Mode_Normal]", Color::Hex(0x1178CC)},
    {GameMode::Hard, "[Mode_Hard]", Color::Hex(0xD53A55)},
    {GameMode::Raise, "[Mode_Raise]", Color::Hex(0x0B8568)},
    {GameMode::Moves, "[FullMode_Moves]", Color::Hex(0x7657DB)},
};

// The "Panel" sprite's.
constexpr float kCornerRadius = 32;

// Where the list ends and begins, as shares of the screen's height. On the commonest screens they leave each
// banner just the height of the tallest strip, whose text is larger than a low card's.
constexpr float kListBottom = 0.135f, kListTop = 0.8f;
// Higher than in portrait: it is also the top of the strip that holds the round buttons, which are
// enlarged in landscape.
constexpr float kLandscapeListBottom = 0.167f;
constexpr float kLandscapeListWidth = 1240;
// Bounds for a banner's height in the column. In an area 2000 units high the portrait list gets
// 0.665 of it, 1330, and 32 of that are padding.
constexpr float kLowestBanner = 140, kTallestBanner = 290;
constexpr float kBannerPushScale = 0.97f;

// Faint cubes that float around the logo and the buttons.
struct GhostCube {
    Vec2 place;  // as shares of the screen
    float size;
    float turn;
};

// These centres lie above the list's top at 0.8, and those of the lower set below its bottom at
// 0.135, so the cubes keep to the strips of the logo and the buttons.
constexpr GhostCube kCubesAbove[] = {{{0.06f, 0.95f}, 76, 12},
                                     {{0.21f, 0.825f}, 30, -20},
                                     {{0.66f, 0.972f}, 36, 24},
                                     {{0.94f, 0.845f}, 58, -14}};
constexpr GhostCube kCubesBelow[] = {
    {{0.1f, 0.05f}, 84, -12}, {{0.24f, 0.1f}, 34, 20}, {{0.8f, 0.035f}, 40, -24}, {{0.92f, 0.085f}, 66, 14}};

struct ModeList {
    std::vector<MainMenuModeBanner*> banners;
    VerticalLayout& column;
    Mask& mask;
    MainMenuScroll& scroll;
};

// The rectangle is the part that the name must keep clear of; the picture overhangs it on the right. A banner
// that is mirrored for a language read from the right keeps its picture as drawn, lit from the side that the
// logo and the boards are.
RectTransform& AddBoardPicture(RectTransform& card, GameMode mode) {
    RectTransform& board = card.AddRect("Board").Pin(Anchor::BottomRight).Size(240, 244);
    board.setPivot({1, 0.44f});
    // Centred 20 to the right and 324 wide in a rectangle of 240, the picture ends 62 units past
    // its right edge and 22 past its left.
    RectTransform& picture = board.AddRect("Picture").Pin(Anchor::Center, {20, 0}).Size(324, 234);
    picture.Add<ReadingMirror>();
    Kit::Picture(picture.AddRect("Halo").Size(400), "Halo", kWhite.WithAlpha(0.16f));
    Kit::Picture(picture.AddRect("Drawing").Fill(), fmt::format("Board{}", Name(mode)));
    return board;
}

// The square has its bottom middle on the card's left edge and is turned by -90 degrees, so the
// sprite's upward direction runs right, 290 units into the card. The side of 290 is the tallest
// banner, so the fade covers the full height of lower ones too.
RectTransform& AddTextGradient(RectTransform& card, Color color) {
    RectTransform& gradient = card.AddRect("TextGradient").Pin(Anchor::Left).Size(kTallestBanner);
    gradient.setPivot(Anchor::Bottom);
    TransformExtensions::SetLocalZRotation(gradient, -90);
    Kit::Picture(gradient, "Fade", color);
    return gradient;
}

MainMenuModeBanner& AddBanner(RectTransform& column, GameMode mode, int index) {
    const ModeLook& look = *std::ranges::find(kModeLooks, mode, &ModeLook::mode);
    const Color color = look.color;
    // The slot is what the column sizes and what takes the presses; the looks inside it are laid
    // out and faded apart from it.
    RectTransform& slot = column.AddRect(fmt::format("Banner.{}", Name(mode)));
    RectTransform& looks = slot.AddRect("Layout");

    // Outside the card's masked content, which would cut it off, and added first so that it lies
    // behind. It reaches 38 units below and just 14 above, so it seems to fall downwards.
    RectTransform& shadow =
        looks.AddRect("Shadow").Fill({.left = -22, .right = -22, .top = -14, .bottom = -38});
    Kit::Picture(shadow, "PanelShadow", color.WithAlpha(0.4f));

    RectTransform& card = looks.AddRect("Card").Fill();
    Image& ground = Kit::Picture(card, "Panel", color);
    RectTransform& content = card.AddRect("Content").Fill();
    // The order here is the order of drawing: the board picture, the card's own colour fading over
    // it, then the labels, so the text stays readable where the picture comes near.
    RectTransform& board = AddBoardPicture(content, mode);
    RectTransform& gradient = AddTextGradient(content, color);
    RectTransform& labels = content.AddRect("Labels").Fill({.left = 12, .bottom = 2});
    RectTransform& icon = labels.AddRect("Icon").Pin(Anchor::BottomLeft);
    Kit::Picture(icon, fmt::format("Mode{}", Name(mode)));
    RectTransform& words = labels.AddRect("Words").Fill({.bottom = 6});  // level with the icon's middle
    Text& name = Kit::Label(words.AddRect("Name").Pin(Anchor::BottomLeft).Size(480, 68), look.name,
                            {.weight = FontWeight::Bold});
    Text& progress = Kit::Label(words.AddRect("Progress").Pin(Anchor::BottomLeft).Size(300, 44), "", {});

    // Kept beside the card and not inside its content, so that the rounded mask cannot cut the
    // sign or its rim of 4 units.
    RectTransform& sign = looks.AddRect("AttentionSign").Span(Anchor::TopRight, Anchor::TopRight);
    sign.Size(Kit::kSignSize).setAnchoredPosition({-22, -22});
    Kit::Picture(sign.AddRect("Rim").Fill(Margins::All(-4)), "Circle");
    looks.Add<UIAttentionElement>(Kit::AttentionSign(sign),
                                  AttentionController::ElementId::MainMenuModeButton, mode);

    auto& layout = looks.Add<ModeBannerLayout>(ModeBannerLayout::Parts{
        ground, shadow, content.Add<Mask>(kCornerRadius), board, icon, name, progress, gradient});
    auto& banner = slot.Add<MainMenuModeBanner>(
        MainMenuModeBanner::Parts{mode, index, layout, looks.Add<CanvasGroup>(), progress});

    slot.Add<EmptyInteractive>();
    DefaultButton& button = slot.Add<DefaultButton>(&slot).OnClick([&banner] { banner.OnClick(); });
    button.useCustomPushScale = true;
    button.customPushScale = kBannerPushScale;
    return banner;
}

ModeList AddModeList(RectTransform& area) {
    RectTransform& list = area.AddRect("Modes").Span({0, kListBottom}, {1, kListTop});
    // Serves only as a pattern for the list in landscape: both side anchors are at the middle, so
    // its width is a fixed 1240 whatever the screen's.
    RectTransform& inLandscape = area.AddRect("ModesInLandscape");
    inLandscape.Span({0.5f, kLandscapeListBottom}, {0.5f, kListTop}).setSizeDelta({kLandscapeListWidth, 0});
    list.Add<LandscapeTransform>(inLandscape);
    list.Add<EmptyInteractive>();

    RectTransform& content =
        list.AddRect("Column").Span(Anchor::TopLeft, Anchor::TopRight).Pivot(Anchor::Top);
    auto& column = content.Add<VerticalLayout>();
    column.padding = {.left = Kit::kMargin, .right = Kit::kMargin, .top = 8, .bottom = 24};
    column.minChildHeight = kLowestBanner;
    column.maxChildHeight = kTallestBanner;
    column.fitHeight = true;

    std::vector<MainMenuModeBanner*> banners;
    // The number of banners before the push is the new one's index, counted from 0.
    for (const GameMode mode : GlobalConfig::MainMenuModes) {
        banners.push_back(&AddBanner(content, mode, static_cast<int>(banners.size())));
    }
    return {banners, column, list.Add<Mask>(),
            list.Add<MainMenuScroll>(list.Add<ScrollView>(content), column)};
}

void AddGhostCubes(RectTransform& screen, std::span<const GhostCube> cubes) {
    for (const auto& [place, size, turn] : cubes) {
        RectTransform& cube = screen.AddRect("GhostCube").Span(place, place).Size(size);
        TransformExtensions::SetLocalZRotation(cube, turn);
        cube.Add<LandscapeScale>(Kit::kLandscapeScale);
        Kit::Picture(cube, "GhostCube", kWhite.WithAlpha(0.6f));
    }
}

RectTransform& AddLogo(RectTransform& area) {
    RectTransform& movable = area.AddRect("Top").Fill();
    AddGhostCubes(movable, kCubesAbove);
    RectTransform& header = movable.AddRect("Header").Span({0, kListTop}, {1, 1});
    RectTransform& logo = header.AddRect("Logo").Size(580, 184);
    logo.Add<AspectRationScaler>(
        area, logo, AspectRationScaler::Settings{.minAspect = 1, .maxAspect = 1.75f, .minScale = 0.65f});
    // Emblem and word take 122 + 427 = 549 of the logo's 580 units, which leaves 31 between them.
    Kit::Picture(logo.AddRect("Emblem").Pin(Anchor::Left).Size(122, 170), "Logo");
    Kit::ThemedPicture(logo.AddRect("Word").Pin(Anchor::Right, {0, -8}).Size(427, 98), "LogoWord");
    return movable;
}

// Returns the glyph.
Image& AddRoundButton(RectTransform& row, std::string name, float x, std::string_view icon,
                      void (*action)()) {
    const auto [button, face] =
        Kit::Button(row.AddRect(std::move(name)).Pin(Anchor::Center, {x, 0}).Size(Kit::kButtonSize));
    button.OnClick(action);
    Kit::ThemedPicture(face.AddRect("Shadow").Fill({.left = -32, .right = -32, .top = -24, .bottom = -40}),
                       "Glow", 0.5f);
    Kit::Picture(face.AddRect("Disc").Fill(), "Circle");
    return Kit::ThemedPicture(Kit::AddGlyphRect(face).Fill(Margins::All(21)), icon);
}

RectTransform& AddButtons(RectTransform& area) {
    constexpr std::string_view kServiceIcon = "IconGooglePlayGames";
    RectTransform& movable = area.AddRect("Bottom").Fill();
    AddGhostCubes(movable, kCubesBelow);
    // The row has no width, so the buttons' x is counted from the middle: -84 and 84 put their
    // centres 168 apart, and 235.2 in landscape after the scale of 1.4.
    RectTransform& row = movable.AddRect("Buttons").Span({0.5f, 0}, {0.5f, kLandscapeListBottom});
    row.Add<LandscapeScale>(1.4f);
    AddRoundButton(row, "OptionsButton", -84, "IconOptions", UIButtonsListener::OnOptionsClick);
    Image& service =
        AddRoundButton(row, "GameServicesButton", 84, kServiceIcon, UIButtonsListener::OnGameServiceClick);
    service.object().Add<GameServicesMenuButton>(service, std::string(kServiceIcon));
    return movable;
}

}  // namespace

MenuScene BuildMenuScene(RectTransform& canvas, BoardPosition& boardPosition) {
    RectTransform& root = canvas.AddRect("MainMenu").Fill();
    RectTransform& backdrop = root.AddRect("Backdrop").Fill();
    RectTransform& area = Kit::AddSafeArea(root);
    RectTransform& logo = AddLogo(area);
    RectTransform& buttons = AddButtons(area);
    const ModeList list = AddModeList(area);

    // The root's last child, so it covers the rest of the menu once it is switched on.
    RectTransform& window = root.AddRect("WindowToGameplay");
    window.setActive(false);
    // The backdrop takes presses that miss the menu's controls, so they do not reach the screens
    // beneath.
    backdrop.Add<MenuBackdrop>(window, kCornerRadius).raycastTarget = true;
    RectTransform& inside = window.AddRect("Inside").Fill();
    return {root, list.scroll,
            window.Add<WindowToGameplay>(WindowToGameplay::Parts{
                .solidColorImage = Kit::Picture(window, "Panel"),
                .canvasGroup = window.Add<CanvasGroup>(),
                .mask = inside.Add<Mask>(kCornerRadius),
                .bannerCont = inside.AddRect("Banner"),
                .allBanners = list.banners,
                .modesVerticalLayout = list.column,
                .scrollMask = list.mask,
                .logo = logo,
                .buttons = buttons,
                .boardPosition = boardPosition,
            })};
}

}  // namespace lumbrel
