/*
 * Drives general interface parts, among them buttons, theme colours, pulses and layout helpers,
 * and reads the result from the scene or from captured pixels. The fixtures make a root and a
 * canvas for each test, and ButtonTest adds two buttons that write their names into one shared
 * string when clicked. Input, screen size and device state are set first and taken up by the Step
 * that follows, so a check on them comes after a Step. The first theme is the exception: it shows
 * without one.
 */
#include <gmock/gmock.h>

#include "app/scenes/scene_kit.h"
#include "core/screen_orientation_controller.h"
#include "engine/input/input.h"
#include "engine/os/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "lib/color_extensions.h"
#include "puzzle/visuals/visual_set_so.h"
#include "support/pixel_test.h"
#include "ui/layout/device_adapters.h"
#include "ui/layout/orientation_layout.h"
#include "ui/layout/scalers.h"
#include "ui/layout/ui_children_align.h"
#include "ui/widgets/button_highlight.h"
#include "ui/widgets/flickering_element.h"
#include "ui/widgets/rectangle_hole_graphic.h"
#include "ui/widgets/ui_color.h"

namespace lumbrel {
namespace {

class WidgetsTest : public PixelTest {
protected:
    // The body runs after root and canvas have been made, so the controller joins a root that
    // already has its canvas.
    WidgetsTest() : PixelTest({828, 1472}) { root.Add<ScreenOrientationController>(); }

    SceneObject& root = Scene::AddRoot("Root");
    RectTransform& canvas = Kit::AddCanvas(root, "Canvas", 0);
};

// Buttons A and B side by side in the lower left corner.
class ButtonTest : public WidgetsTest {
protected:
    // The buttons are pinned at x 0 and x 100, so x 50 falls on A and x 150 on B.
    static constexpr Vec2 kOnA{50, 50}, kOnB{150, 50}, kOnNothing{500, 500};

    // The handler keeps its own copy of the name: the caller's string may be a temporary that is
    // gone long before a click.
    DefaultButton& AddButton(RectTransform& parent, const std::string& name, float x) {
        return Kit::Button(parent.AddRect(name).Pin(Anchor::BottomLeft, {x, 0})).button.OnClick([this, name] {
            clicks += name;
        });
    }

    // Queues press and release together, so one frame handles both. Gives the names clicked since
    // the last call and empties the log, so that strokes do not mix.
    std::string Stroke(Vec2 from, Vec2 to, int finger = 0) {
        Input::QueuePointerDown(finger, from);
        Input::QueuePointerUp(finger, to);
        Step();
        return std::exchange(clicks, "");
    }

    std::string clicks;
    // Comes before the buttons, which are added to it as the fixture is made.
    RectTransform& panel = canvas.AddRect("Panel").Fill();
    DefaultButton& a = AddButton(panel, "A", 0);
    DefaultButton& b = AddButton(panel, "B", 100);
};

TEST_F(ButtonTest, TheButtonUnderTheReleaseIsClickedIfThePressBeganOnAnyButton) {
    EXPECT_EQ(Stroke(kOnA, kOnA), "A");
    EXPECT_EQ(Stroke(kOnA, kOnB), "B");
    EXPECT_EQ(Stroke(kOnA, kOnNothing), "");
    EXPECT_EQ(Stroke(kOnNothing, kOnA), "");

    // A locked button takes no click, yet a press that begins on it still counts: the stroke from
    // B to A clicks A.
    b.Lock();
    EXPECT_EQ(Stroke(kOnB, kOnB), "");
    EXPECT_EQ(Stroke(kOnA, kOnB), "");
    EXPECT_EQ(Stroke(kOnB, kOnA), "A");
}

TEST_F(ButtonTest, AHeldButtonShrinksAndShutsOutOtherFingers) {
    Input::QueuePointerDown(0, kOnA);
    // Long enough for the shrinking to come to rest at 0.9.
    Step(60);
    EXPECT_NEAR(a.scaleTarget->localScale().x, 0.9f, 1e-3f);
    EXPECT_EQ(Stroke(kOnB, kOnB, 1), "");

    // Finger 0 is never lifted. Hiding the held button is what ends its hold, and the other finger
    // can click again.
    a.object().setActive(false);
    EXPECT_EQ(Stroke(kOnB, kOnB, 1), "B");
}

TEST_F(ButtonTest, NeitherAScrollNorALostScreenClicks) {
    // The press is cancelled before any release. Were it still held, the tap at the end could not
    // click B.
    Input::QueuePointerDown(0, kOnA);
    Input::QueueCancel();
    panel.Add<ScrollView>(panel.AddRect("Content"));
    EXPECT_EQ(Stroke(kOnA, kOnA + Vec2(0, 30)), "");
    // The same stroke clicks B where there is no scroll view; here the movement is taken for a
    // scroll. The tap after it, which does not move, still clicks.
    EXPECT_EQ(Stroke(kOnA, kOnB), "");
    EXPECT_EQ(Stroke(kOnB, kOnB), "B");
}

TEST_F(ButtonTest, TheBackKeyTargetIsTheTopmostActiveOne) {
    EXPECT_EQ(DefaultButton::FindBackTarget(), nullptr);
    DefaultButton& over = AddButton(Kit::AddCanvas(root, "Over", 1), "Over", 0);
    DefaultButton& under = AddButton(Kit::AddCanvas(root, "Under", -1), "Under", 0);
    for (DefaultButton* button : {&a, &b, &over, &under}) button->isBackButtonTarget = true;

    // Canvas order decides first, 1 before 0 before -1, although Under was made last. On the same
    // canvas B beats A, as it was added later and lies on top. Hiding the button just found
    // uncovers the next.
    for (DefaultButton* expected : {&over, &b, &a, &under}) {
        EXPECT_EQ(DefaultButton::FindBackTarget(), expected) << expected->object().name;
        expected->object().setActive(false);
    }
}

TEST_F(WidgetsTest, TheFirstThemeShowsAtOnceAndTheNextBlendsIn) {
    UIColor& theme = root.Add<UIColor>();
    const Text& label = Kit::ThemedLabel(canvas.AddRect("Label"), "", {}, 0.5f);
    VisualSetSO red, blue;
    red.data.uiMainColor = Color::Hex(0xFF0000);
    blue.data.uiMainColor = blue.data.towerNumberColor = Color::Hex(0x0000FF);

    theme.ApplyVisualSet(red);
    EXPECT_EQ(label.color, Color::Hex(0xFF0000, 0.5f));

    theme.ApplyVisualSet(blue);
    // This colour changes with the call itself; the label's blends over the frames that follow.
    EXPECT_EQ(UIColor::towersNumbersColor(), Color::Hex(0x0000FF));
    Step(6);
    // 0.488 is 1 - 0.8 * 0.8 * 0.8, a cubic ease-out one fifth of the way, as 6 frames are of 30.
    // The 25 further frames make 31, one past the end.
    EXPECT_NEAR(label.color.b, 0.488f, 0.01f);
    Step(25);
    EXPECT_EQ(label.color, Color::Hex(0x0000FF, 0.5f));
}

TEST_F(WidgetsTest, ASheenLightensAPlateAsAWhiteWashOverItWouldThroughAChangeOfTheme) {
    UIColor& theme = root.Add<UIColor>();
    // The left half is a plate with a white layer of 0.3 over it, the right half one plate that
    // has the 0.3 worked into its colour. Pixels at x 200 and x 600 compare the two.
    RectTransform& washed = canvas.AddRect("Washed").Span({0, 0}, {0.5f, 1});
    washed.Add<Image>();
    washed.Add<UIColorElement>(Kit::Theme::BackgroundColorA);
    washed.AddRect("Wash").Fill().Add<Image>(nullptr, kWhite.WithAlpha(0.3f));
    RectTransform& sheened = canvas.AddRect("Sheened").Span({0.5f, 0}, {1, 1});
    sheened.Add<Image>();
    sheened.Add<UIColorElement>(Kit::Theme::BackgroundColorA, false, 0.3f);

    VisualSetSO dark, light;
    dark.data.uiBackgroundColor = Color::Hex(0x1A2850);
    light.data.uiBackgroundColor = Color::Hex(0xC8E0F8);
    for (const VisualSetSO* set : {&dark, &light}) {
        theme.ApplyVisualSet(*set);
        // Outlasts the blend from the dark theme to the light one.
        Step(31);
        const Bitmap shot = Capture();
        const Color32 wash = shot.at(200, 700);
        EXPECT_THAT(shot.at(600, 700), IsColor(ToColor(wash)))
            << ColorExtensions::ToStringHexRGB(set->data.uiBackgroundColor);
        // Shows that the wash changes the plate at all; otherwise two plates without any
        // lightening would pass as equal.
        EXPECT_NE(wash, ToBytes(set->data.uiBackgroundColor));
    }
}

TEST_F(WidgetsTest, AContainerTintsHiddenGraphicsTooAndLeavesThemTheirAlpha) {
    RectTransform& group = canvas.AddRect("Group");
    const Image& hidden = group.AddRect("Hidden").Add<Image>(nullptr, kWhite.WithAlpha(0.5f));
    // Hidden before the container is added, so the container has to look for inactive children
    // too.
    hidden.object().setActive(false);
    group.Add<UIColorContainer>();
    Step();

    VisualSetSO red;
    red.data.uiMainColor = Color::Hex(0xFF0000);
    root.Add<UIColor>().ApplyVisualSet(red);
    EXPECT_EQ(hidden.color, Color::Hex(0xFF0000, 0.5f));
}

TEST_F(WidgetsTest, ThePulseAndTheFlickerKeepTheirBeat) {
    SceneObject& pulsed = root.AddChild("Pulsed");
    auto& highlight = root.Add<ButtonHighlight>(pulsed);
    highlight.Init();
    highlight.SetHighlighted(true);
    SceneObject& flickered = root.AddChild("Flickered");
    root.Add<FlickeringElement>(flickered).StartFlickering();

    const struct {
        int frame;
        float pulse, flicker;
    } beats[] = {{18, 1, 1.03f}, {36, 1.05f, 0.97f}, {126, 1, 1.03f}, {252, 1.05f, 1}, {291, 1.029f, 1.03f}};
    int now = 0;
    for (const auto& [frame, pulse, flicker] : beats) {
        // The frames in the table count from the start, so only the difference is stepped: 36
        // after 18 takes 18 more.
        Step(frame - std::exchange(now, frame));
        EXPECT_NEAR(flickered.localScale().x, flicker, 0.002f) << frame;
        EXPECT_NEAR(pulsed.localScale().x, pulse, 0.002f) << frame;
    }
}

TEST_F(WidgetsTest, TintingRewritesWholeColourCodesOnly) {
    Text& label = canvas.AddRect("Label").Add<Text>();
    // Six digits after "=#" are replaced, so the 5A behind them, the alpha, stays. A text with a
    // code that is cut short is left as it was, even where another code in it is complete, as in
    // the third case.
    const std::pair<std::string, std::string> cases[] = {
        {"1<color=#ffffff5A> / 2</color>", "1<color=#12AB345A> / 2</color>"},
        {"=#000000=#111111", "=#12AB34=#12AB34"},
        {"=#000000 =#12345", "=#000000 =#12345"},
        {"=#", "=#"},
    };
    for (const auto& [before, after] : cases) {
        label.setText(before);
        UIColorElement::UpdateColor(label, Color::Hex(0x12AB34));
        EXPECT_EQ(label.text(), after);
    }
}

TEST_F(WidgetsTest, TurningTheScreenRefitsCanvasSafeAreaAndPlaces) {
    RectTransform& area = Kit::AddSafeArea(canvas);
    RectTransform& moved = area.AddRect("Moved").Pin(Anchor::Bottom);
    moved.Add<LandscapeTransform>(area.AddRect("Place").Pin(Anchor::Bottom, {30, 40}));
    // The parent is 600 high and the part is laid out 800 high, a factor of 0.75. Its width is
    // divided by the same factor: 828 / 0.75 = 1104 upright.
    RectTransform& tall = canvas.AddRect("Low").Span({0, 0}, {1, 0}, {.top = -600}).AddRect("Tall");
    tall.Add<MinRectHeight>();

    Screen::setSize({1472, 736});
    Screen::setSafeArea({{50, 0}, {1472, 736}});
    Step();
    // The canvas keeps 1472 units of height, so a screen 736 pixels high has two units to a pixel,
    // and its width is 2 * 1472 = 2944. World rectangles stay in pixels, which is why the safe
    // area compares directly.
    EXPECT_EQ(canvas.size(), Vec2(2944, 1472));
    EXPECT_EQ(area.worldRect(), Screen::safeArea());
    EXPECT_EQ(moved.anchoredPosition(), Vec2(30, 40));
    EXPECT_FLOAT_EQ(tall.width(), 2944 / 0.75f);

    Screen::setSize({828, 1472});
    Step();
    EXPECT_EQ(area.size(), Vec2(828, 1472));
    // Back from the landscape place to its own, which the part must have remembered.
    EXPECT_EQ(moved.anchoredPosition(), Vec2(0));
    EXPECT_EQ(tall.size(), Vec2(1104, 800));
}

TEST_F(WidgetsTest, APartIsScaledToThePortraitScreensShapeAndStillSpansIt) {
    RectTransform& part = canvas.AddRect("Part");
    part.Add<AspectRationScaler>(
        canvas, part,
        AspectRationScaler::Settings{.minAspect = 1, .maxAspect = 2, .minScale = 0.5f, .scaleWidth = true});
    // Height over width runs from 1 to 2 while the scale runs from 0.5 to 1: 900 / 600 = 1.5 is
    // half way and gives 0.75, 720 / 600 = 1.2 gives 0.6, and 2.5 is held at 1. A screen wider
    // than high is not scaled down.
    for (const auto& [size, scale] :
         {std::pair(Vec2i(600, 900), 0.75f), {{600, 1500}, 1}, {{600, 720}, 0.6f}, {{900, 600}, 1}}) {
        Screen::setSize(size);
        Step();
        EXPECT_NEAR(part.localScale().x, scale, 1e-4f) << size.y;
        EXPECT_NEAR(part.worldRect().width(), size.x, 0.1f) << size.y;
    }
}

TEST_F(WidgetsTest, PartsSuitThePlatformAndATablet) {
    Screen::setSize({768, 1024});
    // The customization is handed no references, so it depends on these names.
    canvas.AddRect("LentaPhoneTransform").Pin(Anchor::Center, {0, 10});
    canvas.AddRect("LentaTabletTransform").Pin(Anchor::Center, {0, 20});
    const RectTransform& lenta = canvas.AddRect("Lenta");
    canvas.Add<TabletCustomization>();
    const auto& here = root.AddChild("Here").Add<PlatformDependentElement>(std::vector{Device::platform});
    // Holds where the tests themselves do not run on iOS.
    const auto& elsewhere =
        root.AddChild("Elsewhere").Add<PlatformDependentElement>(std::vector{Platform::IOS});
    Step();
    EXPECT_EQ(lenta.anchoredPosition().y, 20);
    EXPECT_TRUE(here.object().active());
    EXPECT_FALSE(elsewhere.object().active());
}

TEST_F(WidgetsTest, TheScreenFollowsTheDeviceUnlessItLiesFlat) {
    root.Add<ScreenRotator>();
    // The order matters: the unknown orientation comes second and must leave the one before it in
    // place.
    for (const ScreenOrientation held : {ScreenOrientation::PortraitUpsideDown, ScreenOrientation::Unknown}) {
        Device::orientation = held;
        Step(2);
        EXPECT_EQ(ScreenOrientationController::orientation(), ScreenOrientation::PortraitUpsideDown);
    }
}

TEST_F(WidgetsTest, ARowIsCentredOnTheTextsRealWidth) {
    RectTransform& row = canvas.AddRect("Row").Size(600, 80);
    row.Add<UIChildrenAlign>();
    // The text is much narrower than its box of 500 and sits at the left. Centring the box would
    // put the letters left of the middle, 828 / 2 = 414, so the ink is what is measured.
    const Text& label =
        row.AddRect("Label").Size(500, 80).Add<Text>("HOH", TextStyle{.alignment = Anchor::Left});
    Step();
    EXPECT_NEAR(label.rectTransform().ToWorld(label.inkRect()).center().x, 414, 2);
}

TEST_F(WidgetsTest, AHoleGraphicPaintsAllButItself) {
    AddCamera();
    canvas.AddRect("Hole").Add<RectangleHoleGraphic>(canvas);
    const Bitmap shot = Capture();
    EXPECT_THAT(shot.at(414, 736), IsColor(kBlack));
    // One pixel in from the middle of each side, so the paint has to reach all four edges of the
    // canvas.
    for (const Vec2i at : {Vec2i(1, 736), Vec2i(826, 736), Vec2i(414, 1), Vec2i(414, 1470)}) {
        EXPECT_THAT(shot.at(at.x, at.y), IsColor(kWhite));
    }
}

}  // namespace
}  // namespace lumbrel
