/*
 * Builds small UI trees on a tiny screen and checks the pixels, meshes, rectangles and scroll
 * positions that come out. Two canvas units make one pixel; positions inside the tree are in
 * units, while world rectangles, pointer input and captured pixels count pixels, with y going up.
 * Queued input takes effect when Step runs a frame, so tests queue first and step after. Drag does
 * this for each move and leaves the release to its caller.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/os/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_batcher.h"
#include "support/pixel_test.h"

namespace lumbrel {
namespace {

// A canvas of 200 x 200 units on a screen of 100 x 100 pixels.
class CanvasTest : public PixelTest {
protected:
    CanvasTest() : PixelTest({100, 100}) {
        AddCamera();
        canvas.Add<Canvas>(Canvas::Settings{.referenceSize = {200, 200}});
    }

    RectTransform& AddWindow() {
        RectTransform& window = canvas.AddRect("Window").Fill();
        // Gives the pointer something to hit across the whole window, which dragging needs, and
        // paints it white.
        window.Add<Image>().raycastTarget = true;
        return window;
    }

    ScrollView& AddList(RectTransform& window, int rows) {
        RectTransform& content = window.AddRect("Content").Pin(Anchor::Top).Size(200, 0);
        // The content starts with no height and grows to fit its rows, 100 units each.
        content.Add<VerticalLayout>().fitHeight = true;
        for (int i = 0; i < rows; ++i) content.AddRect("Row");
        return window.Add<ScrollView>(content);
    }

    // Leaves the finger down.
    Vec2 Drag(Vec2 pixelsAFrame, int frames) {
        Vec2 at(50);
        Input::QueuePointerDown(0, at);
        for (int i = 0; i < frames; ++i) {
            // The press and the first move are queued together and reach the tree in the same
            // frame.
            Input::QueuePointerMove(0, at += pixelsAFrame);
            Step();
        }
        return at;
    }

    // Red, sliced 12 texels from each side, round a middle of 10 x 10 in the colour given.
    static Sprite FramedSprite(Color middle) {
        Bitmap framed({30, 30}, ToBytes(kRed));
        // i counts through the square row by row: 37 paints the texel (17, 13).
        for (int i = 0; i < 100; ++i) framed.at(10 + i % 10, 10 + i / 10) = ToBytes(middle);
        Sprite sprite = Sprite::Whole(std::make_shared<Texture>(framed));
        // The cut lies two texels inside the middle colour, which starts at texel 10. So the
        // stretched part, texels 12 to 17, has no red next to it that filtering could mix in.
        sprite.border = {12, 12, 12, 12};
        return sprite;
    }

    RectTransform& canvas = Scene::AddRoot("Root").AddRect("Canvas");
};

TEST_F(CanvasTest, DrawsInTreeOrderThroughGroupsAndMasks) {
    canvas.AddRect("Under").Span({0, 0}, {1, 0.5f}).Add<Image>(nullptr, kRed);
    RectTransform& window = canvas.AddRect("Window").Span({0, 0}, {0.5f, 1});
    window.Add<Mask>(40);
    window.Add<CanvasGroup>(0.5f);
    // Far larger than the window, so that the mask has something to cut off on each side.
    window.AddRect("Over").Size(1000).Add<Image>(nullptr, kBlue);

    const Bitmap shot = Capture();
    // Half of blue over red here, and half of blue over the black background on the next line,
    // where the red does not reach.
    EXPECT_THAT(shot.at(25, 25), IsColor({0.5f, 0, 0.5f}));
    EXPECT_THAT(shot.at(25, 75), IsColor({0, 0, 0.5f}));
    // Right of the window, which ends at pixel 50: the mask has cut the blue off.
    EXPECT_THAT(shot.at(55, 25), IsColor(kRed));
    EXPECT_THAT(shot.at(1, 1), IsColor(kRed)) << "outside the round corner";
}

TEST_F(CanvasTest, ASlicedSpriteKeepsItsBorderAndFillsFromTheLeft) {
    const Sprite sprite = FramedSprite(kBlue);
    canvas.AddRect("Panel").Fill().Add<Image>(&sprite).fillAmount = 0.6f;

    const Bitmap shot = Capture();
    // At a unit for each texel the red edge is 5 pixels wide, so x = 3 is red and x = 8 is past
    // it. The fill ends at pixel 60: 58 still shows the top edge, 62 the background.
    EXPECT_THAT(shot.at(3, 50), IsColor(kRed));
    EXPECT_THAT(shot.at(8, 50), IsColor(kBlue));
    EXPECT_THAT(shot.at(58, 97), IsColor(kRed));
    EXPECT_THAT(shot.at(62, 50), IsColor(kBlack));
}

TEST_F(CanvasTest, ASlicedSpriteWithoutItsMiddleDrawsOnlyItsFrame) {
    for (const Color middle : {kBlue, kWhite}) {  // sampled, and plain enough to be drawn untextured
        const Sprite sprite = FramedSprite(middle);
        RectTransform& panel = canvas.AddRect("Panel").Fill();
        panel.Add<Image>(&sprite).fillCenter = false;

        const Bitmap shot = Capture();
        EXPECT_THAT(shot.at(3, 50), IsColor(kRed));
        EXPECT_THAT(shot.at(50, 97), IsColor(kRed));
        EXPECT_THAT(shot.at(50, 50), IsColor(kBlack));
        panel.Destroy();
        // A destroyed object goes at the end of a frame, so one must pass before the next round
        // draws.
        Step();
    }
}

// Side by side, two keys of an edge under an opaque plate, one leaving out the middle that the plate hides.
// Their groups fade alike; through the fading plate, the lean key must show just what the whole one does.
TEST_F(CanvasTest, AMiddleThatACoverHidesIsLeftOutOnlyWhileTheCoverIsOpaque) {
    for (const Color middle : {kBlue, kWhite}) {  // sampled, and plain enough to be drawn untextured
        const Sprite sprite = FramedSprite(middle);
        const auto addKey = [&](const char* name, float left) -> std::pair<CanvasGroup&, Image&> {
            RectTransform& key = canvas.AddRect(name).Span({left, 0}, {left + 0.5f, 1});
            // Half transparent, so that anything missing or doubled beneath it would change the
            // pixels.
            Image& edge = key.AddRect("Edge").Fill().Add<Image>(&sprite, kWhite.WithAlpha(0.5f));
            // The plate starts 8 units in and the middle slice 12, so the plate hides the whole
            // middle with 4 units to spare.
            key.AddRect("Plate").Fill(Margins::All(8)).Add<Image>(nullptr, kGreen);
            return {key.Add<CanvasGroup>(), edge};
        };
        const auto [leanGroup, leanEdge] = addKey("Lean", 0);
        const auto [wholeGroup, wholeEdge] = addKey("Whole", 0.5f);
        leanEdge.centerCovered = true;

        // 0.99 makes sure that a nearly opaque cover is not taken for an opaque one.
        for (const float alpha : {0.1f, 0.35f, 0.6f, 0.85f, 0.99f, 1.0f}) {
            leanGroup.alpha = wholeGroup.alpha = alpha;
            const Bitmap shot = Capture();
            int differing = 0;
            for (int y = 0; y < 100; ++y) {
                // Compares each pixel of the left half with its twin 50 pixels to the right; a
                // difference adds 1.
                for (int x = 0; x < 50; ++x) differing += shot.at(x, y) != shot.at(x + 50, y);
            }
            EXPECT_EQ(differing, 0) << "at alpha " << alpha << ", e.g. "
                                    << testing::PrintToString(shot.at(25, 50)) << " against "
                                    << testing::PrintToString(shot.at(75, 50));

            // Equal pixels do not tell whether the middle was left out, so the meshes are compared
            // too: the lean one must have fewer indices at alpha 1 and at none of the lower
            // values.
            UIMesh lean, whole;
            leanEdge.BuildMesh(lean, 0.5f);
            wholeEdge.BuildMesh(whole, 0.5f);
            EXPECT_EQ(lean.indices.size() < whole.indices.size(), alpha == 1) << alpha;
        }
        canvas.Find("Lean")->Destroy();
        canvas.Find("Whole")->Destroy();
        Step();
    }
}

TEST(UIBatcherTest, JoinsMeshesOfOneTextureUnlessAnotherLiesBetweenThem) {
    const Texture icons({4, 4}, PixelFormat::Rgba8), letters({4, 4}, PixelFormat::Alpha8);
    UIBatcher batcher;
    const auto add = [&](const Texture& texture, float x) {
        UIMesh mesh;
        mesh.texture = &texture;
        // Ten wide and placed 20 apart, so quads overlap just when their x is the same.
        mesh.AddQuad({{x, 0}, {x + 10, 10}}, {}, {});
        batcher.Add(mesh, {});
    };
    // The textures alternate, yet icons at 20 touch no letters added before them and can join the
    // first icons. That makes two batches instead of six.
    for (const float x : {0, 20, 40}) {
        add(icons, x);
        add(letters, x);
    }
    add(icons, -50);
    ASSERT_EQ(batcher.batches().size(), 2u);
    // Three quads of four vertices each; the one at -50 is missing.
    EXPECT_EQ(batcher.batches()[0].mesh.vertices.size(), 12u) << "what is off the screen is left out";

    // These icons must cover the letters at 20, which are in the second batch. Joining the first
    // batch would put them underneath, so a third begins.
    add(icons, 20);
    EXPECT_EQ(batcher.batches().size(), 3u);
}

TEST_F(CanvasTest, LayoutsPlaceActiveChildrenWhateverTheirPivots) {
    RectTransform& column = canvas.AddRect("Column").Fill();
    VerticalLayout& rows = column.Add<VerticalLayout>();
    rows.padding = Margins::All(20);
    rows.spacing = 40;
    rows.maxChildHeight = 80;
    column.AddRect("First");
    column.AddRect("Hidden").setActive(false);
    const RectTransform& lastRow = column.AddRect("Last").Pivot(Anchor::BottomRight);

    RectTransform& grid = canvas.AddRect("Grid").Fill();
    GridLayout& cells = grid.Add<GridLayout>();
    cells.cellSize = {80, 40};
    cells.spacing = {20, 20};
    cells.alignment = Anchor::Center;
    grid.AddRect("First");
    grid.AddRect("Second");
    const RectTransform& lastCell = grid.AddRect("Last");

    Step();
    // In units: 200 less twice 20 of padding leaves 160, less 40 of spacing makes 60 for each of
    // two rows. So the last one spans 20 to 80, or 10 to 40 pixels. The hidden child takes neither
    // room nor spacing.
    EXPECT_EQ(lastRow.worldRect(), (Rect{{10, 10}, {90, 40}}));
    // Two cells and a gap take 180 of the 200 units, so the third cell starts a second row. The
    // block of 180 x 100 is centred, and its lower left cell begins at (10, 50) units.
    EXPECT_EQ(lastCell.worldRect(), (Rect{{5, 25}, {45, 45}}));
}

TEST_F(CanvasTest, AListCoastsAfterAFlickAndSpringsBackFromItsEnd) {
    ScrollView& list = AddList(AddWindow(), 12);
    const RectTransform& content = *canvas.Find("Content")->asRect();
    list.setVerticalNormalizedPosition(0.5f);
    // Twelve rows make 1200 units in a window of 200, which leaves 1000 to scroll; half of that is
    // 500.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 500);

    Input::QueuePointerUp(0, Drag({0, 5}, 6));
    // Six moves of 5 pixels make 60 units, and the first one is lost: 500 + 50.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 550) << "the first step is short of the drag threshold";
    Step(200);
    EXPECT_GT(content.anchoredPosition().y, 700);

    Input::QueueWheel({50, 50}, 100);
    Step();
    // One large turn of the wheel stops exactly at the top, position 1, without overshooting.
    EXPECT_EQ(list.verticalNormalizedPosition(), 1);

    const Vec2 pulledTo = Drag({0, -10}, 4);
    // The finger goes 40 pixels, or 80 units, but past its end the list gives way by less than 60.
    EXPECT_THAT(content.anchoredPosition().y, testing::AllOf(testing::Gt(-60), testing::Lt(-10)));
    Input::QueuePointerUp(0, pulledTo);
    Step(90);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 0.01f);
}

TEST_F(CanvasTest, PagesTurnOnALongOrQuickSwipeOnly) {
    RectTransform& window = AddWindow();
    RectTransform& content = window.AddRect("Pages");
    content.AddRect("First");
    const RectTransform& second = content.AddRect("Second");
    const ScrollSnap& pages = window.Add<ScrollSnap>(content);

    const struct {
        float pixelsAFrame;
        int frames;
        // Each swipe starts on the page where the last one ended. Twelve pixels in 60 frames
        // change nothing, while twelve in two frames turn the page. At the last page a further
        // swipe stays there, and 40 slow pixels are far enough to turn back.
        int page;
    } swipes[] = {{-0.2f, 60, 0}, {-6, 2, 1}, {-20, 4, 1}, {0.5f, 80, 0}, {-60, 1, 1}};
    for (const auto& swipe : swipes) {
        Input::QueuePointerUp(0, Drag({swipe.pixelsAFrame, 0}, swipe.frames));
        // The release is still queued here; the next Step delivers it.
        EXPECT_TRUE(pages.isDragging());
        Step(60);
        EXPECT_EQ(pages.currentPage(), swipe.page) << swipe.pixelsAFrame;
        // The page comes to rest exactly, either filling the window or one window width of 100
        // pixels to the right.
        EXPECT_EQ(second.worldRect().min.x, swipe.page == 1 ? 0 : 100);
    }
}

TEST_F(CanvasTest, ComesBackUnharmedFromAScreenOfOnePixel) {
    const ScrollView& list = AddList(AddWindow(), 5);
    // Leaves the layout and the scrolling almost no size to work with while a swipe comes in.
    Screen::setSize({1, 1});
    Step();
    Input::QueuePointerDown(0, {0, 0});
    Input::QueuePointerUp(0, {0, -30});
    Step(90);

    Screen::setSize({100, 100});
    Step();
    // A position or size that had become NaN on the way would fail these checks, as NaN equals
    // nothing.
    EXPECT_EQ(canvas.worldRect(), (Rect{{0, 0}, {100, 100}}));
    EXPECT_EQ(list.verticalNormalizedPosition(), 1);
    EXPECT_THAT(Capture().at(50, 50), IsColor(kWhite));
}

}  // namespace
}  // namespace lumbrel
