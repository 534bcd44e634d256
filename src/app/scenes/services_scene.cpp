/*
 * Builds the canvas for the achievements, leaderboards and privacy pages, the achievement notice
 * and the advert. AddListPage makes a page's lasting frame and gives it a filler, which makes the
 * cards and returns their total height. The pages and the notice draw on the profile and events of
 * the shared LocalSdks, held by reference, so that object has to outlive the scene. Parts that
 * last use ReadingMirror, as the language may change under them, while cards and notices are
 * flipped once, as they are dressed. Whatever is put on a flipped face has to go through Unflipped
 * or CardText to be readable.
 */
#include "app/scenes/services_scene.h"

#include "app/scenes/scene_kit.h"
#include "core/global_config.h"
#include "engine/sdk/local/local_sdks.h"
#include "engine/sdk/sdks.h"
#include "engine/ui/scroll_view.h"
#include "services/ads/mopub_ad_network.h"
#include "services/links.h"
#include "services/screens/achievement_notice.h"
#include "services/screens/advert_interlude.h"
#include "services/screens/list_page.h"
#include "services/screens/overlay.h"
#include "services/screens/profile_entries.h"
#include "ui/layout/mirroring.h"
#include "ui/layout/scalers.h"
#include "ui/widgets/empty_interactive.h"
#include "ui/widgets/ui_color.h"

namespace lumbrel {
namespace {

// Canvases with a lower order are drawn beneath this one.
constexpr int kCanvasOrder = 50;

// Used twice: the heading reaches this far down from the top of the sheet, and the list begins
// there.
constexpr float kHeadingHeight = 176;
// The fixed height of a card in the grid, but only the least height of a privacy paragraph, which
// grows with its text.
constexpr float kCardHeight = 132;
constexpr float kCardPadding = 24;
constexpr float kBadgeSize = 92;
constexpr float kFaintAlpha = 0.14f;

constexpr Color kBackColor = Color::Hex(0x0096EA);
constexpr Color kEarnedColor = Color::Hex(0x4FB779);

// ---- Cards. They are laid out from the left, and flipped for a language that is read from the right.

// Turns something on a flipped card the right way round again.
RectTransform& Unflipped(RectTransform& rect) {
    // The pivot is centred first, so that the second flip turns the rectangle in place instead of
    // moving it.
    MirrorForLanguage(rect.Pivot(Anchor::Center));
    return rect;
}

Text& CardText(RectTransform& rect, const std::string& text, TextStyle style) {
    // Unflipping turns the letters round but also undoes the card's mirrored alignment, so that is
    // mirrored here: 0 becomes 1, and a centred 0.5 stays.
    if (Locale::isRightAlignLanguage()) style.alignment.x = 1 - style.alignment.x;
    // The label is made empty and written afterwards, so that the text is shown as given and gets
    // no UILocalizedText of its own.
    Text& label = Kit::ThemedLabel(Unflipped(rect), "", style);
    label.setText(text);
    return label;
}

void DressBadge(RectTransform& disc, const ProfileEntry::Badge& badge, bool isLit) {
    Kit::Picture(Unflipped(disc), "Circle", badge.color.WithAlpha(isLit ? 1 : 0.2f));
    // The icon is a share of the disc's present width, so the disc needs its size before it comes
    // here. As a child of the unflipped disc, the icon is upright too.
    RectTransform& icon = disc.AddRect("Icon").Size(disc.width() * badge.iconShare);
    if (isLit) {
        Kit::Picture(icon, badge.icon);
    } else {
        Kit::ThemedPicture(icon, badge.icon, 0.55f);
    }
}

// Returns the part that is filled.
RectTransform& AddBar(RectTransform& track, float share, Color color) {
    // The bar is never narrower than it is high, so that its round ends keep their shape. On a
    // track of 560 by 24, a share of 0 gives a dot 24 wide, 0.5 gives 292 and 1 gives 560.
    RectTransform& filled = track.AddRect("Filled")
                                .Size(Lerp(track.height(), track.width(), share), track.height())
                                .Pin(Anchor::Left);
    Kit::RoundEnds(Kit::Picture(filled, "Pill", color));
    return filled;
}

// A little lighter than the backdrop, be the theme light or dark.
Color CardColor() {
    // The theme is judged by its main colour, the one for text and glyphs: if that is bright, with
    // a sum above 1.5 out of 3, the backdrop must be dark. The result is a plain colour, so a card
    // keeps it until it is made anew.
    const Color ink = UIColor::mainColor();
    const bool isDarkTheme = ink.r + ink.g + ink.b > 1.5f;
    return kWhite.WithAlpha(isDarkTheme ? 0.09f : 0.6f);
}

// Gives the card its panel and badge, and returns the room beside the badge.
RectTransform& DressCard(RectTransform& card, const ProfileEntry::Badge& badge, bool isLit) {
    RectTransform& face = card.AddRect("Face").Fill();
    // One flip of the face moves the badge and the body to their mirrored places together, so the
    // callers lay out for left to right only.
    MirrorForLanguage(face);
    Kit::Picture(face, "Panel", CardColor());
    DressBadge(face.AddRect("Badge").Size(kBadgeSize).Pin(Anchor::Left, {kCardPadding, 0}), badge, isLit);
    // The body starts 92 + 2 * 24 = 140 from the left, which leaves the same padding on both sides
    // of the badge. It lies on the flipped face, so its texts need CardText.
    return face.AddRect("Body").Fill(
        {.left = kBadgeSize + 2 * kCardPadding, .right = kCardPadding + 8, .top = 10, .bottom = 10});
}

constexpr TextStyle kTitleStyle{
    .size = 35, .weight = FontWeight::Medium, .alignment = Anchor::Left, .wrap = true};

void DressAchievement(RectTransform& card, const ProfileEntry& entry) {
    RectTransform& body = DressCard(card, entry.badge, entry.isEarned);
    // An entry that holds a progress, even 0, gets a bar and a percentage. One without gets a mark
    // instead: a tick if earned, a lock if not.
    if (entry.progress) {
        CardText(body.AddRect("Title").Fill({.top = 8, .bottom = 44}), entry.title, kTitleStyle);
        // The 92 taken off the width are the 80 of the percentage and a gap of 12.
        RectTransform& track =
            body.AddRect("Track").Size(body.width() - 92, 14).Pin(Anchor::BottomLeft, {0, 20});
        Kit::RoundEnds(Kit::ThemedPicture(track, "Pill", kFaintAlpha));
        // At 0 the bar is left out, because AddBar would still draw a dot as wide as the track is
        // high.
        if (*entry.progress > 0) AddBar(track, *entry.progress, entry.badge.color);
        CardText(body.AddRect("Percent").Size(80, 40).Pin(Anchor::BottomRight, {0, 7}), entry.value,
                 {.size = 28, .weight = FontWeight::Medium, .alignment = Anchor::Right});
        return;
    }

    CardText(body.AddRect("Title").Fill({.right = 72}), entry.title, kTitleStyle);
    RectTransform& mark = Unflipped(body.AddRect("Mark").Size(56).Pin(Anchor::Right));
    if (entry.isEarned) {
        Kit::AddColoredDisc(mark, "IconYes", kEarnedColor);
    } else {
        Kit::ThemedPicture(mark, "IconLocked", 0.3f);
    }
}

void DressResult(RectTransform& card, const ProfileEntry& entry) {
    constexpr float kValueWidth = 250;
    // A result has no locked state, so its badge is always lit.
    RectTransform& body = DressCard(card, entry.badge, true);
    CardText(body.AddRect("Title").Fill({.right = kValueWidth + 12}), entry.title, kTitleStyle);
    CardText(body.AddRect("Value").Size(kValueWidth, body.height()).Pin(Anchor::Right), entry.value,
             {.size = 44, .weight = FontWeight::Bold, .alignment = Anchor::Right});
}

// ---- Lists. Each returns its height.

float FillCards(RectTransform& content, int columns, std::span<const ProfileEntry> entries,
                void (*dress)(RectTransform& card, const ProfileEntry& entry)) {
    const Vec2 step = Vec2(ListPage::kColumnWidth, kCardHeight) + ListPage::kGap;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        // The cards' own flip does not move them within the grid, so the columns are reversed
        // here. With two columns, entry 0 goes to column 1 and entry 1 to column 0.
        const int column = Locale::isRightAlignLanguage() ? columns - 1 - i % columns : i % columns;
        dress(content.AddRect("Card")
                  .Size(ListPage::kColumnWidth, kCardHeight)
                  .Pin(Anchor::TopLeft, step * Vec2(column, -(i / columns))),
              entries[i]);
    }
    // Rounds up to whole rows: 5 entries in 2 columns take (5 + 1) / 2 = 3 rows. An empty list is
    // just one gap high. There must be at least one column, as this divides by it.
    return (count + columns - 1) / columns * step.y + ListPage::kGap;
}

float FillPrivacyPage(RectTransform& content, int) {
    constexpr std::pair<std::string_view, ProfileEntry::Badge> kParagraphs[] = {
        {"Privacy_A", {"IconOptions", Color::Hex(0x5A78F0)}},
        {"Privacy_B", {"IconAchievements", Color::Hex(0xF5A623)}},
        {"Privacy_C", {"IconTermOfUse", Color::Hex(0x1FB5B0)}},
        {"Privacy_D", {"IconPrivacy", kEarnedColor}},
        {"Privacy_E", {"IconTrashBin", Color::Hex(0xF0606A)}},
    };
    // Counts downwards from the top of the content, and is negated where a card is pinned.
    float top = 0;
    for (const auto& [key, badge] : kParagraphs) {
        // The card starts at the least height but at its final width, because the wrapped text can
        // be measured only once its width is known.
        RectTransform& card =
            content.AddRect("Card").Size(content.width(), kCardHeight).Pin(Anchor::TopLeft, {0, -top});
        const Text& words =
            CardText(DressCard(card, badge, true).AddRect("Words").Fill(), Locale::GetString(key),
                     {.size = 34, .alignment = Anchor::Left, .wrap = true});
        // Adds 2 * 24 + 8 = 56 to the text: words 150 high make a card of 206, and up to 76 the
        // card stays at 132. The face and the body fill their parents, so they grow along.
        card.Size(content.width(), std::max(kCardHeight, words.preferredHeight() + 2 * kCardPadding + 8));
        top += card.height() + ListPage::kGap;
    }
    return top + ListPage::kGap;
}

// ---- Screens

// A round button that the back key presses too.
void AddLeaveButton(RectTransform& rect, std::string_view icon, Color color, std::function<void()> leave) {
    const auto [button, face] = Kit::Button(rect);
    Kit::AddColoredDisc(face, icon, color);
    button.OnClick(std::move(leave)).isBackButtonTarget = true;
}

void AddThemedBackdrop(RectTransform& screen) {
    // The image takes the touches over the whole screen, so that they do not reach what the page
    // covers.
    screen.Add<Image>().raycastTarget = true;
    screen.Add<UIColorElement>(Kit::Theme::BackgroundColorB);
    Kit::ThemedPicture(screen.AddRect("Gradient").Fill(), "Fade", 1, Kit::Theme::BackgroundColorC);
}

// The caption is asked for whenever the list is made.
ListPage& AddListPage(RectTransform& canvas, std::string name, std::string title,
                      std::function<std::string()> caption, ListPage::Filler fill) {
    RectTransform& screen = canvas.AddRect(std::move(name)).Fill();
    Overlay& overlay = screen.Add<Overlay>();
    AddThemedBackdrop(screen);

    RectTransform& sheet = Kit::AddSafeArea(screen).AddRect("Sheet");
    // Both anchors are on the top edge, so the negative bottom margin is what gives the heading
    // its height.
    RectTransform& heading =
        sheet.AddRect("Heading").Span(Anchor::TopLeft, Anchor::TopRight, {.bottom = -kHeadingHeight});
    // The language may change while the page is made but not shown.
    heading.Add<ReadingMirror>();
    AddLeaveButton(heading.AddRect("[Button_Back]").Size(Kit::kButtonSize).Pin(Anchor::Left), "IconBack",
                   kBackColor, [&overlay] { overlay.Hide(); });
    // The side margins are equal, so the words stay in place when the heading flips. 128 clears
    // the back button, which is 112 wide.
    RectTransform& words =
        heading.AddRect("Words").Fill({.left = 128, .right = 128, .top = 28, .bottom = 28});
    // The heading's flip moves the back button to the other end and turns its arrow. This second
    // flip cancels the first for the words.
    words.Add<ReadingMirror>();
    Kit::ThemedLabel(words.AddRect("Title").Fill({.bottom = 44}), std::move(title),
                     {.size = 56, .weight = FontWeight::Bold});
    Text& captionLabel = Kit::ThemedLabel(words.AddRect("Caption").Fill({.top = 72}), "", {.size = 32});

    RectTransform& window = sheet.AddRect("List").Fill({.top = kHeadingHeight});
    RectTransform& content = window.AddRect("Content").Pin(Anchor::Top);
    // Gives the list a surface of its own, so that a drag can also start in the gaps between
    // cards. The mask cuts off the cards that scroll out under the heading.
    window.Add<EmptyInteractive>();
    window.Add<Mask>();
    // The lambda keeps copies of the caption and the filler, since it runs long after this
    // function has returned. The label is held by reference and belongs to the same screen.
    return screen.Add<ListPage>(ListPage::Parts{overlay, sheet, window.Add<ScrollView>(content), content},
                                [=, &captionLabel](RectTransform& list, int columns) {
                                    captionLabel.setText(caption());
                                    return fill(list, columns);
                                });
}

void AddProfilePages(RectTransform& canvas, LocalGameServices& service) {
    const LocalGameServices::Profile& profile = service.profile();
    AddListPage(
        canvas, "Achievements", "[Button_Achievements]",
        [&profile] { return ProfileEntry::AchievementsSummary(profile); },
        [&profile](RectTransform& content, int columns) {
            // The entries are worked out from the profile on each fill, so a page made once still
            // shows later progress. They need to last only until FillCards returns.
            return FillCards(content, columns, ProfileEntry::Achievements(profile), DressAchievement);
        })
        .ShowOn(service.onShowAchievements);
    AddListPage(
        canvas, "Leaderboards", "[Button_Leaderboards]", [] { return Locale::GetString("Board_Caption"); },
        [&profile](RectTransform& content, int columns) {
            return FillCards(content, columns, ProfileEntry::Leaderboards(profile), DressResult);
        })
        .ShowOn(service.onShowLeaderboards);
}

void DressNotice(RectTransform& slip, const ProfileEntry& entry, int others) {
    constexpr float kInset = 7, kCountWidth = 72;
    // The measures follow from the slip's height, which must be set by now: at 64, the disc is 50
    // and the title starts at 71.
    const float discSize = slip.height() - 2 * kInset;
    Kit::RoundEnds(
        Kit::Picture(slip.AddRect("Edge").Fill({.top = 4, .bottom = -4}), "Pill", kBlack.WithAlpha(0.14f)));
    RectTransform& face = slip.AddRect("Face").Fill();
    MirrorForLanguage(face);
    Kit::RoundEnds(Kit::ThemedPicture(face, "Pill", 1, Kit::Theme::BackgroundColorA));
    // CardColor is translucent, so it lies as a wash over the opaque pill above.
    Kit::RoundEnds(Kit::Picture(face.AddRect("Sheen").Fill(), "Pill", CardColor()));

    DressBadge(face.AddRect("Badge").Size(discSize).Pin(Anchor::Left, {kInset, 0}), entry.badge, true);
    RectTransform& title = face.AddRect("Title").Fill(
        {.left = slip.height() + kInset, .right = kCountWidth + kInset, .top = kInset, .bottom = kInset});
    CardText(title, entry.title,
             {.size = 30, .weight = FontWeight::Medium, .alignment = Anchor::Left, .wrap = true});
    RectTransform& end = face.AddRect("End").Size(kCountWidth, discSize).Pin(Anchor::Right, {-kInset, 0});
    // The end of the slip has room for one thing: the count of further achievements, such as "+2",
    // or a tick if there are none. Forcing left to right keeps the plus sign in front of the
    // digits.
    if (others > 0) {
        CardText(end, "+" + std::to_string(others),
                 {.size = 30, .weight = FontWeight::Bold, .forceLeftToRight = true});
    } else {
        Kit::AddColoredDisc(Unflipped(end.AddRect("Mark").Size(38).Pin(Anchor::Right, {-kInset, 0})),
                            "IconYes", kEarnedColor);
    }
}

// It fits between the HUD's upper buttons, and above the main menu's logo. It keeps clear of what the game
// shows along the top, and takes the size that the screen's shape gives it, both of which the main scene
// tells it.
AchievementNotice& AddAchievementNotice(RectTransform& canvas, LocalGameServices& service) {
    RectTransform& notice = Kit::AddSafeArea(canvas).AddRect("AchievementNotice").Size(544, 64);
    return notice.Add<AchievementNotice>(service, DressNotice);
}

void AddAdvertInterlude(RectTransform& canvas, LocalAds& ads) {
    RectTransform& screen = canvas.AddRect("Advert").Fill();
    Overlay& overlay = screen.Add<Overlay>();
    screen.Add<Image>(nullptr, Color::Hex(0x2B2C63)).raycastTarget = true;
    Kit::Picture(screen.AddRect("Gradient").Fill(), "Fade", Color::Hex(0x6249B8));

    RectTransform& safeArea = Kit::AddSafeArea(screen);
    RectTransform& room = safeArea.AddRect("Room").Fill();
    // The stage is 940 high and grows by 1.4 in landscape; the room around it has a least height,
    // so that a low window does not squeeze the layout.
    room.Add<MinRectHeight>(1100.0f);
    RectTransform& stage = room.AddRect("Stage").Size(ListPage::kColumnWidth, 940);
    stage.Add<LandscapeScale>(1.4f);

    RectTransform& showcase = stage.AddRect("Showcase").Pin(Anchor::Center, {0, 50});
    // Added from back to front: the glow, the rays on it, then the picture.
    Kit::Picture(showcase.AddRect("Glow").Size(1000), "Glow", Color::Hex(0xB9A4FF, 0.4f));
    RectTransform& rays = showcase.AddRect("Rays").Size(900);
    Kit::Picture(rays, "Rays", kWhite.WithAlpha(0.14f));
    RectTransform& picture = showcase.AddRect("Picture").Size(600, 480);
    Kit::Picture(picture, "BoardHard").preserveAspect = true;

    Kit::Label(stage.AddRect("Title").Size(560, 90).Pin(Anchor::Top, {0, -20}), "[Advert_Title]",
               {.size = 64, .weight = FontWeight::Bold});
    Kit::Label(stage.AddRect("Text").Size(720, 100).Pin(Anchor::Bottom, {0, 150}), "[Advert_Text]",
               {.size = 38, .wrap = true}, kWhite.WithAlpha(0.85f));
    RectTransform& track = stage.AddRect("Track").Size(560, 24).Pin(Anchor::Bottom, {0, 104});
    // It fills in the reading direction, which may change before the next advert.
    track.Add<ReadingMirror>();
    Kit::RoundEnds(Kit::Picture(track, "Pill", kWhite.WithAlpha(0.2f)));
    // Starts at a share of 0, a dot of 24 by 24, and is handed to the interlude together with the
    // other moving parts.
    RectTransform& progress = AddBar(track, 0, Color::Hex(0xFFC83D));
    Text& countdown = Kit::Label(stage.AddRect("Countdown").Size(720, 70).Pin(Anchor::Bottom, {0, 10}), "",
                                 {.size = 46, .weight = FontWeight::Medium});

    // The interlude has to exist before the close button, whose click refers to it.
    AdvertInterlude& interlude =
        screen.Add<AdvertInterlude>(AdvertInterlude::Parts{overlay, rays, picture, progress, countdown}, ads);
    // The button belongs to the safe area, not to the stage, so it stays in the corner and has its
    // own landscape scale.
    RectTransform& close =
        safeArea.AddRect("[Button_Close]").Size(96).Pin(Anchor::TopRight, Vec2(-Kit::kMargin));
    close.Add<LandscapeScale>(Kit::kLandscapeScale);
    AddLeaveButton(close, "IconCancel", kWhite.WithAlpha(0.18f), [&interlude] { interlude.Close(); });
}

}  // namespace

ServicesScene BuildServices(SceneObject& root) {
    LocalSdks& sdks = LocalSdks::shared();
    SceneObject& services = root.AddChild("Services");
    services.Add<LocalSdksRunner>();
    services.Add<MoPubAdNetwork>(Sdks::ads());

    RectTransform& canvas = Kit::AddCanvas(services, "ServicesCanvas", kCanvasOrder);
    // The order of these calls is the order of drawing: the pages cover the notice, and the
    // advert, added last, covers them all.
    AchievementNotice& notice = AddAchievementNotice(canvas, sdks.gameServices);
    AddProfilePages(canvas, sdks.gameServices);
    AddListPage(
        canvas, "Privacy", "[Button_Privacy]", [] { return GlobalConfig::GameName; }, FillPrivacyPage)
        .ShowOn(Links::onShowShippedPrivacyPage);
    AddAdvertInterlude(canvas, sdks.ads);
    return {notice};
}

}  // namespace lumbrel
