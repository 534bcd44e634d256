/*
 * Builds the top panel of the play screen and returns references to the parts that the game
 * drives. The title and the tutorial label share one place at the top, with the levels bar and the
 * moves bar below them. Dots, bar segments and move marks are not made here: their build functions
 * are handed to the views, which call them as needed. The moves bar is built first because the
 * controller of the levels bar takes a reference to it.
 */
#include "app/scenes/top_panel_scene.h"

#include "app/scenes/scene_kit.h"
#include "core/shared_consts.h"
#include "engine/ui/layout.h"
#include "ui/hud/mode_and_level.h"
#include "ui/hud/moves_bar.h"
#include "ui/layout/scalers.h"
#include "ui/levels_bar/levels_bar_controller.h"
#include "ui/levels_bar/levels_bar_view.h"

namespace lumbrel {
namespace {

constexpr float kPanelHeight = 260;
// Leaves the corners to the buttons.
constexpr float kTitleWidth = 500;

// The middle lines of the two bars, down from the panel's top.
constexpr float kLevelsBarY = -186;
// A mark is 38 high, so the bar ends at -238 - 19 = -257, just within the panel's height of 260.
constexpr float kMovesBarY = -238;

constexpr float kDotSize = 30;
constexpr float kStarSize = 52;
constexpr float kTrackHeight = 12;
constexpr float kAvatarSize = 46;
// The pin's top edge lies at -52 + 23 = -29 and its point reaches up to -19, which is 4 units
// below the edge of a dot. A change to the size of the dot or the avatar has to be matched here.
constexpr float kAvatarY = -52;

constexpr float kMoveCellWidth = 80;
constexpr float kMoveMarkSize = 38;

// Of what is not reached yet, or used up.
constexpr float kFaintAlpha = 0.25f;
constexpr Color kGold = Color::Hex(0xFFB21E);

// A rectangle that is placed by its middle, along the middle line of its parent and from its left edge.
RectTransform& AddOnLine(SceneObject& parent, std::string name, float size) {
    // Both anchors are at the left, so a position of x = 0 puts the middle of the rectangle on the
    // parent's left edge.
    return parent.AddRect(std::move(name)).Span(Anchor::Left, Anchor::Left).Size(size);
}

// A rectangle that grows to the right.
RectTransform& AddStrip(SceneObject& parent, std::string name) {
    // Starts with no width and is pinned by its left end, so setting the width alone makes it
    // longer to the right.
    return parent.AddRect(std::move(name)).Pin(Anchor::Left).Size(0, kTrackHeight);
}

ModeAndLevel& BuildTitle(RectTransform& panel) {
    RectTransform& title = panel.AddRect("ModeAndLevel").Pin(Anchor::Top, {0, -26}).Size(kTitleWidth, 116);
    Text& mode = Kit::ThemedLabel(title.AddRect("Mode").Pin(Anchor::Top).Size(kTitleWidth, 48), "",
                                  {.size = 32, .weight = FontWeight::Bold});
    RectTransform& levelRect = title.AddRect("Level").Fill({.top = 44});
    Text& level = Kit::Label(levelRect, "", {.size = 50, .weight = FontWeight::Medium});
    // The level's colour element is handed over with the texts, so that ModeAndLevel can change
    // that colour itself. The mode's label simply follows the theme.
    return title.Add<ModeAndLevel>(ModeAndLevel::Parts{mode, level, levelRect.Add<UIColorElement>()});
}

// Covers the same spot as the title, so the two are not meant to be seen together.
Text& BuildTutorialLabel(RectTransform& panel) {
    return Kit::ThemedLabel(panel.AddRect("TutorialLabel").Pin(Anchor::Top, {0, -26}).Size(kTitleWidth, 72),
                            "[Label_Tutorial]", {.size = 44, .weight = FontWeight::Bold}, 1,
                            Kit::Case::Upper);
}

LevelDot& BuildDot(SceneObject& parent) {
    RectTransform& dot = AddOnLine(parent, "Dot", kDotSize);
    // The braces run from left to right, so the pictures are stacked in this order, with the wave
    // on top.
    return dot.Add<LevelDot>(LevelMark::Parts{Kit::ThemedPicture(dot.AddRect("Empty").Fill(), "DotEmpty"),
                                              Kit::ThemedPicture(dot.AddRect("Filled").Fill(), "Dot"),
                                              Kit::ThemedPicture(dot.AddRect("Wave").Fill(), "Dot")});
}

LevelStar& BuildStar(RectTransform& line) {
    RectTransform& star = AddOnLine(line, "Star", kStarSize);
    // Unlike in a dot, the wave is added first and so spreads out from behind the star. The order
    // in LevelMark::Parts stays the same: empty, filled, wave.
    Image& wave = Kit::Picture(star.AddRect("Wave").Fill(), "Star", kGold);
    Image& empty = Kit::ThemedPicture(star.AddRect("Empty").Fill(), "StarEmpty");
    Image& filled = Kit::Picture(star.AddRect("Filled").Fill(), "Star", kGold);
    // Gold alone is lost on a sunny background.
    Kit::ThemedPicture(filled.object().AddRect("Outline").Fill(), "StarEmpty");
    return star.Add<LevelStar>(LevelMark::Parts{empty, filled, wave});
}

// The segment's own picture is the faint track, and the fill is a child drawn over it. Both start
// at zero width, and SubBarSegment gets the fill to resize.
SubBarSegment& BuildSegment(SceneObject& parent) {
    RectTransform& segment = AddStrip(parent, "Segment");
    RectTransform& fill = AddStrip(segment, "Fill");
    Kit::RoundEnds(Kit::ThemedPicture(segment, "Pill", kFaintAlpha));
    Kit::RoundEnds(Kit::ThemedPicture(fill, "Pill"));
    return segment.Add<SubBarSegment>(fill);
}

SubBar& BuildSubBar(RectTransform& line) {
    RectTransform& bar = AddStrip(line, "SubBar");
    return bar.Add<SubBar>(BuildSegment, AddStrip(bar, "Segments"), bar.Add<CanvasGroup>());
}

// A pin under the line, with its point on it.
Avatar& BuildAvatar(RectTransform& line) {
    RectTransform& avatar = AddOnLine(line, "Avatar", kAvatarSize);
    avatar.setAnchoredPosition({0, kAvatarY});
    RectTransform& point = avatar.AddRect("Point").Pin(Anchor::Top, {0, 10}).Size(20, 12);
    Kit::ThemedPicture(point, "PinPoint");

    // The standard and the custom avatar fill the same square, and Avatar gets both to choose
    // between.
    RectTransform& standard = avatar.AddRect("DefaultAvatar").Fill();
    Kit::ThemedPicture(standard, "Avatar");

    RectTransform& custom = avatar.AddRect("CustomAvatar").Fill();
    Kit::ThemedPicture(custom, "Circle");
    RectTransform& picture = custom.AddRect("Picture").Fill(Margins::All(4));
    // The picture is 46 - 2 * 4 = 38 wide, so a radius of 19 cuts it to a circle inside the ring
    // that the margin leaves.
    picture.Add<Mask>(picture.width() / 2);
    return avatar.Add<Avatar>(Avatar::Parts{standard, custom, picture.Add<RawImage>()});
}

// It has no height, so that its top edge is the line that everything stands on.
LevelsBarController& BuildLevelsBar(RectTransform& panel, MovesBar& movesBar) {
    RectTransform& bar =
        panel.AddRect("LevelsBar").Span(Anchor::TopLeft, Anchor::TopRight).Pivot(Anchor::Top);
    bar.setAnchoredPosition({0, kLevelsBarY});
    // A point at the left end of the bar. Everything on the line is a child of it, so moving it
    // shifts the dots, star, strip and avatar together.
    RectTransform& line = bar.AddRect("Line").Pin(Anchor::Left).Size(0);
    SubBar& subBar = BuildSubBar(line);
    // Made after the sub-bar, so that the dots cover the strip. The star and the avatar follow in
    // the braces below and lie above both.
    RectTransform& dots = AddOnLine(line, "Dots", 0);
    LevelsBarView& view =
        bar.Add<LevelsBarView>(LevelsBarView::Parts{.levelDotTemplate = BuildDot,
                                                    .star = BuildStar(line),
                                                    .subBar = subBar,
                                                    .avatar = BuildAvatar(line),
                                                    .mainContainer = dots,
                                                    .canvasGroup = bar.Add<CanvasGroup>(0)});
    // The view's group starts at 0, so the bar stays hidden until something raises it.
    return bar.Add<LevelsBarController>(view, movesBar);
}

// Both marks lie in the middle of one cell, whose size comes from the grid of the moves bar.
MoveItem& BuildMoveMark(SceneObject& parent) {
    RectTransform& cell = parent.AddRect("Move");
    return cell.Add<MoveItem>(
        Kit::ThemedPicture(cell.AddRect("Active").Size(kMoveMarkSize), "MoveMark"),
        Kit::ThemedPicture(cell.AddRect("Inactive").Size(kMoveMarkSize), "MoveMark", kFaintAlpha));
}

// The first mark stands under the first dot of the levels bar.
MovesBar& BuildMovesBar(RectTransform& panel) {
    // The extra cell width adds half a cell at each end. The bar then starts at kMovesModeIndent -
    // 40, and the middle of its first cell, 40 further on, falls exactly on the indent. The
    // position is that of the top edge, so half a mark is added: -238 + 19 = -219.
    RectTransform& bar =
        panel.AddRect("MovesBar")
            .Pin(Anchor::Top, {0, kMovesBarY + kMoveMarkSize / 2})
            .Size(panel.width() - 2 * LevelsBarController::kMovesModeIndent + kMoveCellWidth, kMoveMarkSize);
    GridLayout& grid = bar.Add<GridLayout>();
    grid.cellSize = {kMoveCellWidth, kMoveMarkSize};
    return bar.Add<MovesBar>(MovesBar::Parts{BuildMoveMark, bar.Add<CanvasGroup>(), grid});
}

}  // namespace

TopPanelScene BuildTopPanelScene(RectTransform& parent) {
    RectTransform& panel =
        parent.AddRect("TopPanel").Pin(Anchor::Top).Size(SharedConsts::ReferenceResolution.x, kPanelHeight);
    panel.Add<LandscapeScale>(Kit::kTopPanelLandscapeScale);
    MovesBar& movesBar = BuildMovesBar(panel);
    // These run in the order written, which is also the drawing order, so the levels bar and its
    // avatar lie over the moves bar.
    return {.group = panel.Add<CanvasGroup>(),
            .modeAndLevel = BuildTitle(panel),
            .tutorialLabel = BuildTutorialLabel(panel),
            .levelsBar = BuildLevelsBar(panel, movesBar),
            .movesBar = movesBar};
}

}  // namespace lumbrel
