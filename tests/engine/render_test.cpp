/*
 * Builds small scenes and interfaces, draws them and checks chosen pixels of the captured frame
 * against colours worked out by hand. The Drawing fixture supplies a camera and helpers that add
 * squares, sprites and canvases. Capture draws what the scene holds at that moment, and many tests
 * then change one thing and capture again, so the order of their steps matters. Row 0 of a frame
 * is its bottom row. In the fixture's first view a unit covers ten pixels, so a square two units
 * wide at the origin fills pixels 22 to 41.
 */
#include <GLES3/gl3.h>

#include "engine/os/screen.h"
#include "engine/os/storage/files.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mipmap.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_batcher.h"
#include "support/data_path.h"
#include "support/pixel_test.h"

namespace lumbrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A shader at an absolute path, with the given pragmas, declarations and colour.
std::shared_ptr<Material> MaterialOf(std::string_view name, const std::string& head,
                                     const std::string& color) {
    // The path gains its extension here, while the material below is asked for without it. One
    // file holds both stages, told apart by VERTEX. A second call with the same name overwrites
    // the file.
    Files::Write(DataPath(name) += ".glsl",
                 "#include \"include/common.glsl\"\n" + head
                     + "\n#ifdef VERTEX\nvoid main() { gl_Position = ClipPosition(WorldPosition()); }\n"
                       "#else\nvoid main() { fragColor = " + color + "; }\n#endif\n");
    return std::make_shared<Material>(DataPath(name).string());
}

// The screen is 64 pixels square, and the world's origin is at its centre.
class Drawing : public PixelTest {
protected:
    explicit Drawing(Surface surface = Surface::Offscreen) : PixelTest({64, 64}, surface) {}

    SceneObject& AddAt(Vec3 position) {
        SceneObject& object = Scene::AddRoot("Object");
        object.setPosition(position);
        return object;
    }

    // Two units wide, facing the camera.
    MeshRenderer& AddSquare(Vec3 position, std::shared_ptr<Material> material) {
        const auto mesh =
            std::make_shared<Mesh>(VertexLayout{{Attribute::Position, AttributeFormat::Float3}});
        mesh->SetVertices(std::vector<Vec3>{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        // Clockwise as seen by the camera, which looks along +z. Only fronts are drawn, so the
        // reverse order would make the square vanish from this side.
        mesh->SetIndices(std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0});
        return AddAt(position).Add<MeshRenderer>(mesh, std::move(material));
    }

    // Each call makes a material of its own, so squares may differ in colour though they share one
    // shader name.
    MeshRenderer& AddSquare(Vec3 position, Color color) {
        const auto material = MaterialOf("solid", "uniform vec4 _Color;", "_Color");
        material->setColor(color);
        return AddSquare(position, material);
    }

    // At 4 units the sprite fills pixels 12 to 51. The renderer is handed a pointer, so callers
    // keep their sprite alive while they draw. With none given, the fixture's white texel lets the
    // colour alone show.
    SpriteRenderer& AddSprite(Vec3 position, Color color, const Sprite* sprite = nullptr) {
        SpriteRenderer& renderer = AddAt(position).Add<SpriteRenderer>(sprite ? sprite : &white_, color);
        renderer.size = Vec2(4);
        return renderer;
    }

    // A unit is a pixel.
    RectTransform& AddCanvas(const Camera* backdropOf) {
        // With a camera, the canvas is drawn behind that camera's scene; with null, it is an
        // overlay above everything.
        RectTransform& rect = Scene::AddRoot("Interface").AddRect("Canvas");
        rect.Add<Canvas>(Canvas::Settings{.camera = backdropOf, .referenceSize = Screen::size()});
        return rect;
    }

    // The pixel just right of and above the world's origin. It draws a new frame at each call, so
    // it shows changes made since the last one.
    Color32 Center() { return Capture().at(32, 32); }

    // Its wall's near half hides it; the cut is at x = 32.
    void AddAGlowCutByAWall() {
        // Scaled by 4 the wall is 8 units wide, and turned by 20 degrees it still spans 8 × cos
        // 20°, about 7.5 units, more than the 6.4 that the screen shows.
        constexpr Color kWall{0, 0, 0.5f};
        SceneObject& wall = AddSquare({0, 0, 0}, kWall).object();
        wall.Rotate(kUp, -20);
        wall.setLocalScale(Vec3(4, 4, 1));
        SpriteRenderer& glow = AddSprite({0, 0, 0}, kWhite.WithAlpha(0.5f));
        // The whole screen at ten pixels to a unit, so that no edge of the glow itself is in the
        // picture.
        glow.size = Vec2(6.4f);
        glow.material = std::make_shared<Material>("glow");
    }

    // The wall has no red in it, so the red channel measures the glow alone. Far behind the cut
    // the glow has its full strength: 0.5 × white + 0.5 × (0, 0, 0.5) = (0.5, 0.5, 0.75).
    void ExpectTheGlowToFadeIntoTheWall(const Bitmap& frame) {
        constexpr int kRow = 32, kCut = 32, kFarBehind = 60;
        const auto lightAt = [&](int x) { return frame.at(x, kRow).r; };
        EXPECT_LT(lightAt(kCut - 4), 3) << "in front of the glow, the wall hides it";
        EXPECT_THAT(frame.at(kFarBehind, kRow), IsColor({0.5f, 0.5f, 0.75f}, 4));
        // The largest rise between neighbouring pixels. A hard cut would go from 0 to about 128 in
        // one step; to stay under 24 a step, the rise must be spread over at least six pixels.
        int steepest = 0;
        for (int x = kCut - 4; x < kFarBehind; ++x)
            steepest = std::max(steepest, lightAt(x + 1) - lightAt(x));
        EXPECT_LT(steepest, 24) << "the glow comes back by a step of " << steepest << " in 255";
    }

    void ExpectNoDepthInTheFinalPicture() {
        AddSquare({0, 0, 5}, kRed);
        EXPECT_EQ(Capture().at(32, 32), ToBytes(kRed)) << "the scene is drawn";
        // Not 0 at first, so that a query that fails and writes nothing is not taken for a picture
        // without depth.
        GLint depthBits = -1;
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);  // of the final picture, which stays bound
        EXPECT_EQ(depthBits, 0);
    }

    // From the best quality down, as the frame-rate governor lowers it.
    void ExpectAGlowToFadeIntoAWallAtEveryQuality() {
        AddAGlowCutByAWall();
        // The loop has no condition, because the lowest level must be checked too: the way out
        // comes after its check and before another decrease.
        for (Quality::setLevel(Quality::kBest);; Quality::DecreaseLevel()) {
            SCOPED_TRACE(fmt::format("quality {}", Quality::level()));
            ExpectTheGlowToFadeIntoTheWall(Capture());
            if (Quality::level() == Quality::kLowest) break;
        }
    }

    // Made while the fixture is constructed, after PixelTest's own part, so each test's body
    // starts with the camera in the scene.
    Camera& camera = AddCamera();

private:
    // A member and not a local of AddSprite, since renderers are given its address.
    const Sprite white_ = Sprite::Whole(std::make_shared<Texture>(Bitmap({1, 1}, ToBytes(kWhite))));
};

TEST_F(Drawing, SolidsHideWhatIsBehindThemAndShowOnlyTheirFronts) {
    // Red fills 22 to 41 both ways, and green, farther off, 32 to 51. So (36, 36) lies in both,
    // (48, 48) in green only and (48, 16) in neither.
    MeshRenderer& front = AddSquare({0, 0, 0}, kRed);
    AddSquare({1, 1, 1}, kGreen);
    const Bitmap both = Capture();
    EXPECT_THAT(both.at(36, 36), IsColor(kRed));
    EXPECT_THAT(both.at(48, 48), IsColor(kGreen));
    EXPECT_THAT(both.at(48, 16), IsColor(kBlack));

    // With its back to the camera the red square is not drawn, and the green one shows through
    // where it was.
    front.object().Rotate(kUp, 180);
    EXPECT_THAT(Capture().at(36, 36), IsColor(kGreen));

    // The mask has one bit for each layer. With only bit 5 set, neither square is drawn and the
    // clear colour is left.
    camera.cullingMask = 1 << 5;
    EXPECT_THAT(Capture().at(36, 36), IsColor(kBlack));
}

TEST_F(Drawing, TransparentThingsBlendFarthestFirstUnlessOrdered) {
    // The nearer sprite is added first, so drawing in order of creation would end in plain blue.
    // Farthest first gives 0.5 × red + 0.5 × blue.
    AddSprite({0, 0, 0}, kRed.WithAlpha(0.5f));
    SpriteRenderer& behind = AddSprite({0, 0, 1}, kBlue);
    EXPECT_THAT(Center(), IsColor({0.5f, 0, 0.5f}));

    // A higher order is drawn later whatever the distance, and sprites do not hide each other by
    // depth, so the blue covers the red.
    behind.sortingOrder = 1;
    EXPECT_THAT(Center(), IsColor(kBlue));

    // A solid does hide the blue sprite behind it, in spite of that sprite's order, while the red
    // one in front blends over the green.
    AddSquare({0, 0, 0.5f}, kGreen);
    EXPECT_THAT(Center(), IsColor({0.5f, 0.5f, 0}));
}

TEST_F(Drawing, UniformsComeFromTheMaterialThenTheGlobalsAndKeywordsPickTheVariant) {
    const auto material = MaterialOf("switched",
                                     "#pragma keywords BRIGHT\nuniform float Level;\n"
                                     "#ifdef BRIGHT\n#define BLUE 1.0\n#else\n#define BLUE 0.0\n#endif",
                                     "vec4(Level, 0.0, BLUE, 1.0)");
    MeshRenderer& square = AddSquare({0, 0, 0}, material);
    const PropertyId level("Level");
    // The material has no Level of its own yet, so the global 0.5 is used, and without BRIGHT the
    // blue is 0.
    Shader::globals().Set(level, 0.5f);
    EXPECT_THAT(Center(), IsColor({0.5f, 0, 0}));

    // A copy, so that its Level of 1, which wins over the global 0.5, and its keyword stay out of
    // the original. The last check draws the original again to prove it.
    square.material = std::make_shared<Material>(*material);
    square.material->Set(level, 1.0f);
    square.material->SetKeyword("BRIGHT", true);
    EXPECT_THAT(Center(), IsColor({1, 0, 1}));

    square.material = material;
    EXPECT_THAT(Center(), IsColor({0.5f, 0, 0}));
}

TEST_F(Drawing, PicturesStayUprightAndTheirClearPixelsLeaveNoFringe) {
    // The lower pixel is white and the upper one stays clear.
    Bitmap picture({1, 2});
    picture.at(0, 0) = ToBytes(kWhite);
    picture.SavePng(DataPath("half.png"));
    camera.clearColor = kWhite;
    SpriteRenderer& sprite = AddSprite({0, 0, 0}, kWhite, &Sprite::Load(DataPath("half.png").string()));
    // The centre lies where the two texels meet, and filtering mixes them half and half. If the
    // clear texel's black counted, the result over white would be 0.5 × 0.5 + 0.5 = 0.75, a grey
    // fringe.
    EXPECT_THAT(Center(), IsColor(kWhite));

    sprite.color = kRed;
    // Row 14 is in the sprite's lower half, the white pixel now tinted red. Row 50 is in the clear
    // half, where the background shows.
    const Bitmap tinted = Capture();
    EXPECT_THAT(tinted.at(32, 14), IsColor(kRed));
    EXPECT_THAT(tinted.at(32, 50), IsColor(kWhite));
}

TEST_F(Drawing, AnAlphaTextureTakesUpdatesBeforeAndAfterItsFirstUse) {
    // Three texels over 40 pixels are about 13 pixels each. Columns 14 and 50 lie beyond the
    // centres of the outer two, towards the sprite's edges, so filtering brings in nothing of the
    // middle one.
    const auto texture = std::make_shared<Texture>(Vec2i(3, 1), PixelFormat::Alpha8);
    const Sprite sprite = Sprite::Whole(texture);
    AddSprite({0, 0, 0}, kGreen, &sprite);
    texture->Update({0, 0}, {1, 1}, Bytes{255});
    // Nothing has been written to the third texel yet, so it must be clear. This capture is also
    // the texture's first use; the next update comes after it.
    EXPECT_THAT(Capture().at(50, 32), IsColor(kBlack));

    texture->Update({2, 0}, {1, 1}, Bytes{128});
    const Bitmap both = Capture();
    EXPECT_THAT(both.at(14, 32), IsColor(kGreen));
    EXPECT_THAT(both.at(50, 32), IsColor({0, 0.5f, 0}));
    // Two texels from column 2 would end at column 4, past the width of 3. The bytes match the
    // size asked for, so only the place is wrong.
    EXPECT_THROW(texture->Update({2, 0}, {2, 1}, Bytes(2)), std::invalid_argument);
}

// Without samples the picture is copied rather than drawn, which must not move or turn it.
TEST_F(Drawing, ACameraDrawsIntoATextureThatALaterOneShowsBehindItsScene) {
    // The lower order makes this camera draw first, so its texture is ready when the main camera's
    // backdrop shows it. Its mask is empty, so its picture is the clear colour and its canvas
    // alone.
    Camera& first = Scene::AddRoot("First").Add<Camera>(Camera::Role::Other);
    first.order = -1;
    first.cullingMask = 0;
    first.clearColor = kBlue;
    // Half the screen's size and unfiltered, so a texel becomes a sharp block of 2 by 2 pixels.
    first.targetTexture = std::make_shared<RenderTexture>(Vec2i(32, 32), TextureOptions{.isFiltered = false});
    constexpr Color kYellow{1, 1, 0, 1};
    RectTransform& drawn = AddCanvas(&first);
    drawn.AddRect("Top").Span({0, 0.75f}, {1, 1}).Add<Image>(nullptr, kGreen);
    // Two units of a canvas 64 wide are one texel of the 32. On the screen it fills columns and
    // rows 0 and 1, and a shift or flip by the copy would move it off (1, 1).
    drawn.AddRect("Corner").Pin(Anchor::BottomLeft).Size(2).Add<Image>(nullptr, kYellow);
    AddCanvas(&camera).AddRect("Backdrop").Fill().Add<RawImage>(first.targetTexture);
    AddSquare({0, 0, 0}, kRed);
    AddCanvas(nullptr).AddRect("Overlay").Size(4).Add<Image>();

    for (const int level : {Quality::kBest, Quality::kLowest}) {
        Quality::setLevel(level);
        const Bitmap frame = Capture();
        EXPECT_THAT(frame.at(32, 60), IsColor(kGreen)) << level;
        EXPECT_THAT(frame.at(32, 4), IsColor(kBlue)) << level;
        EXPECT_THAT(frame.at(32, 26), IsColor(kRed)) << level;
        EXPECT_THAT(frame.at(32, 32), IsColor(kWhite)) << level;
        EXPECT_THAT(frame.at(1, 1), IsColor(kYellow)) << level << ": a texel, two pixels wide, at the corner";
        EXPECT_THAT(frame.at(2, 1), IsColor(kBlue)) << level;
        EXPECT_THAT(frame.at(1, 2), IsColor(kBlue)) << level;
    }
    Quality::setLevel(Quality::kBest);
}

TEST_F(Drawing, OnlyAnOpaqueOverlayOverTheWholeScreenHidesTheScene) {
    camera.clearColor = kBlue;
    RectTransform& canvas = AddCanvas(nullptr);
    // Lies below the cover in drawing order and fills 28 to 35, so (29, 29) would be green if the
    // cover did not win. "Over" fills only 31 and 32.
    canvas.AddRect("Under").Size(8).Add<Image>(nullptr, kGreen);
    const auto texture = std::make_shared<Texture>(Bitmap({1, 1}, ToBytes(kRed)));
    RawImage& cover = canvas.AddRect("Cover").Fill().Add<RawImage>(texture);
    canvas.AddRect("Over").Size(2).Add<Image>();
    const Bitmap covered = Capture();
    EXPECT_THAT(covered.at(29, 29), IsColor(kRed));
    EXPECT_THAT(covered.at(32, 32), IsColor(kWhite));

    // From here on each change gives the cover one reason not to hide the scene. If the scene were
    // still left out, the blue of the camera's clear colour would be missing at (0, 0).
    cover.setAlpha(0.5f);
    EXPECT_THAT(Capture().at(0, 0), IsColor({0.5f, 0, 0.5f})) << "a see-through colour";
    cover.setAlpha(1);
    cover.rectTransform().setAnchoredPosition({1, 0});
    EXPECT_THAT(Capture().at(0, 0), IsColor(kBlue)) << "a strip left bare";
    cover.rectTransform().setAnchoredPosition({0, 0});
    // The colour is opaque again, but the texel's alpha of 128 lets half of the blue through.
    texture->Update({0, 0}, {1, 1}, Bytes{255, 0, 0, 128});
    EXPECT_THAT(Capture().at(0, 0), IsColor({0.5f, 0, 0.5f})) << "a see-through texture";

    // The cover hides the screen, yet this camera does not draw to the screen: if it were left
    // out, the cover would have no picture to show.
    camera.targetTexture = std::make_shared<RenderTexture>(Vec2i(8, 8));
    cover.texture = camera.targetTexture;
    EXPECT_THAT(Capture().at(0, 0), IsColor(kBlue)) << "a camera whose picture is the cover";
}

// A panel of 16 texels, sliced 4 from each edge: opaque white but for a red rim at its very edge, clear
// corners, and whatever `spoil` does.
Bitmap PanelPicture(const std::function<void(Bitmap&)>& spoil = {}) {
    Bitmap picture({16, 16}, ToBytes(kWhite));
    for (int i = 0; i < 16; ++i) {
        // The four edges in turn; each corner is written more than once, and the next loop clears
        // it.
        for (const Vec2i texel : {Vec2i(i, 0), Vec2i(i, 15), Vec2i(0, i), Vec2i(15, i)})
            picture.at(texel.x, texel.y) = ToBytes(kRed);
    }
    for (const Vec2i corner : {Vec2i(0, 0), Vec2i(0, 15), Vec2i(15, 0), Vec2i(15, 15)})
        picture.at(corner.x, corner.y) = {};
    // Last, so that a test's change is not painted over.
    if (spoil) spoil(picture);
    return picture;
}

// The borders leave a middle of 8 by 8 texels, 4 to 11. Its neighbours at 3 and 12 are white as
// well, so filtering at its edge cannot bring in the red rim.
Sprite Panel(const Bitmap& picture) {
    return {
        .texture = std::make_shared<Texture>(picture), .rect = {{0, 0}, {16, 16}}, .border = {4, 4, 4, 4}};
}

// The textures of the overlay's batches in drawing order, where null stands for a batch drawn
// without one.
std::vector<const Texture*> OverlayBatches() {
    UIBatcher batcher;
    Canvas::Gather(nullptr, batcher);
    std::vector<const Texture*> textures;
    for (const UIBatcher::Batch& batch : batcher.batches()) textures.push_back(batch.mesh.texture);
    return textures;
}

TEST_F(Drawing, APanelsPlainWhiteMiddleIsDrawnWithoutItsTextureAndLooksTheSame) {
    camera.clearColor = kBlue;
    const Bitmap picture = PanelPicture();
    const Sprite panel = Panel(picture);
    AddCanvas(nullptr).AddRect("Panel").Size(48).Add<Image>(&panel, kGreen.WithAlpha(0.5f));
    // The plain middle comes first without a texture, then the edges with it.
    EXPECT_THAT(OverlayBatches(), testing::ElementsAre(nullptr, panel.texture.get()));
    const Bitmap plain = Capture();
    EXPECT_THAT(plain.at(32, 32), IsColor({0, 0.5f, 0.5f}));

    // An update leaves the texture knowing nothing of its pixels, so the same ones are sampled.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.pixels().data());
    // The sprite holds its texture as const, but Panel made the object itself non-const, so the
    // cast may be written through.
    std::const_pointer_cast<Texture>(panel.texture)->Update({0, 0}, {16, 16}, std::span(bytes, 16 * 16 * 4));
    EXPECT_THAT(OverlayBatches(), testing::ElementsAre(panel.texture.get()));
    EXPECT_TRUE(std::ranges::equal(Capture().pixels(), plain.pixels())) << "the same pixels either way";
}

TEST_F(Drawing, APanelsMiddleIsSampledWhereItsTexelsOrItsSizeCouldShow) {
    // The first two cases spoil the middle by a shade too slight to notice, the third a texel just
    // outside it. In the last, the borders take 8 of 14 units and leave 6 for the middle's 8
    // texels.
    const struct {
        std::string_view what;
        std::function<void(Bitmap&)> spoil;
        float size;
    } cases[] = {
        {"a grey texel in the middle",
         [](Bitmap& b) {
             b.at(7, 8) = {250, 250, 250, 255};
         },
         48},
        {"a clear texel in the middle", [](Bitmap& b) { b.at(8, 7).a = 254; }, 48},
        {"a red texel that filtering reaches", [](Bitmap& b) { b.at(3, 8) = ToBytes(kRed); }, 48},
        {"a middle drawn smaller than its texels", {}, 8 + 6},
    };
    for (const auto& [what, spoil, size] : cases) {
        const Sprite panel = Panel(PanelPicture(spoil));
        RectTransform& rect = AddCanvas(nullptr).AddRect("Panel").Size(size);
        rect.Add<Image>(&panel);
        EXPECT_THAT(OverlayBatches(), testing::ElementsAre(panel.texture.get())) << what;
        // The canvas must be gone before the next case, whose batches would otherwise include this
        // panel's. The step carries the destruction out.
        rect.parent()->Destroy();
        Step();
    }
}

TEST(Mipmap, AveragesEachChannelAndKeepsOddSizesCentred) {
    // Two channels a texel: the first averages 0, 100, 200 and 100, and the second stays at 255.
    EXPECT_EQ(NextMipmap(Bytes{0, 255, 100, 255, 200, 255, 100, 255}, {2, 2}, 2), (Bytes{100, 255}));
    // Averaging plain pairs would give 20 and 100 and pull the picture to one side. A window two
    // texels wide about the first half's centre, 1.25, gives (0.75 × 0 + 40 + 0.25 × 80) / 2 = 30.
    EXPECT_EQ(NextMipmap(Bytes{0, 40, 80, 120, 160}, {5, 1}, 1), (Bytes{30, 130}));
    EXPECT_EQ(NextMipmap(Bytes{10, 20, 30}, {1, 3}, 1), Bytes{20});
}

TEST_F(Drawing, MasksCutTheInterfaceSquareOrRounded) {
    // The window fills pixels 12 to 51, and the content is larger than it on every side, so the
    // mask alone sets the edge.
    RectTransform& window = AddCanvas(nullptr).AddRect("Window").Size(40);
    Mask& mask = window.Add<Mask>();
    window.AddRect("Content").Size(64).Add<Image>(nullptr, kRed);
    const Bitmap square = Capture();
    EXPECT_THAT(square.at(12, 12), IsColor(kRed));
    EXPECT_THAT(square.at(10, 12), IsColor(kBlack));

    // The corner's circle is centred at (22, 22). Pixel (13, 13) is about 12 from it, beyond the
    // radius of 10, while (12, 32) is on the straight part of the edge.
    mask.cornerRadius = 10;
    const Bitmap rounded = Capture();
    EXPECT_THAT(rounded.at(13, 13), IsColor(kBlack));
    EXPECT_THAT(rounded.at(12, 32), IsColor(kRed));
}

TEST_F(Drawing, TheBestQualitySmoothsEdgesAndAnySizeCanBeDrawn) {
    // Slanted edges cross pixels partway. With smoothing those turn grey; without it each pixel is
    // either black or white.
    AddSquare({0, 0, 0}, kWhite).object().Rotate(kForward, 20);
    const auto greyPixels = [&] {
        const Bitmap frame = Capture();
        return std::ranges::count_if(frame.pixels(), [](Color32 c) { return c.r > 0 && c.r < 255; });
    };
    EXPECT_GT(greyPixels(), 30);
    Quality::setLevel(Quality::kLowest);
    EXPECT_EQ(greyPixels(), 0);

    // Back to the best level first, so that the single pixel is drawn with smoothing too. The view
    // is then only 0.2 units high and lies well inside the square.
    Quality::setLevel(Quality::kBest);
    Screen::setSize({1, 1});
    camera.orthographicSize = 0.1f;
    EXPECT_THAT(Capture().at(0, 0), IsColor(kWhite));
}

// A glow that faces the camera, cut by a wall that leans through its plane: the wall's near half hides it,
// and behind the cut it comes back gradually, with no seam, at every quality.
TEST_F(Drawing, AGlowFadesIntoASurfaceThatCutsItsPlane) {
    ExpectAGlowToFadeIntoAWallAtEveryQuality();
}

// A real window's buffers are of the window system's formats, not the game's, down to the lowest quality.
class DrawingInAWindow : public Drawing {
protected:
    DrawingInAWindow() : Drawing(Surface::Window) {}
};

TEST_F(DrawingInAWindow, AGlowFadesIntoASurfaceThatCutsItsPlane) {
    ExpectAGlowToFadeIntoAWallAtEveryQuality();
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr("depth"))));
}

// The scene's depth is in buffers of the game's own, so the window spends no memory on one, and nor does
// its stand-in where there is no window.
TEST_F(DrawingInAWindow, TheFinalPictureHasNoDepthBuffer) {
    ExpectNoDepthInTheFinalPicture();
}

TEST_F(Drawing, TheFinalPictureHasNoDepthBuffer) {
    ExpectNoDepthInTheFinalPicture();
}

// An error that something else left with the driver is reported as such, and takes no copy's softness away,
// neither the first copy's nor a later one's.
TEST_F(Drawing, AnErrorLeftFromBeforeIsNotTakenForTheDepthCopys) {
    constexpr GLenum kNoSuchSwitch = 0;
    AddAGlowCutByAWall();
    // The errors are taken at each turn, so the second frame must report its own.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        glEnable(kNoSuchSwitch);
        ExpectTheGlowToFadeIntoTheWall(Capture());
        EXPECT_THAT(std::exchange(log.errors, {}),
                    testing::ElementsAre("The graphics driver reports error 0x500"));
    }
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr("depth"))));
}

TEST_F(Drawing, ALoopedLineKeepsItsWidthRoundItsCorners) {
    LineRenderer& line = AddAt({0, 0, 0}).Add<LineRenderer>();
    line.object().setLocalScale(Vec3(2));
    // The corner at (1, 1) is given twice, which makes a piece of no length that has no direction
    // of its own.
    line.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    line.widthMultiplier = 0.4f;
    line.material->setColor(kRed);
    // The bottom side runs from the last point back to the first, so it is missing until the line
    // is looped.
    EXPECT_THAT(Capture().at(32, 12), IsColor(kBlack));

    line.loop = true;
    const Bitmap frame = Capture();
    // Scaled by 2, the bottom side lies at -2 units, row 12, and a width of 0.4 is 4 pixels, rows
    // 10 to 13. So the scale moves the points but does not widen the line. Pixels (53, 53) and
    // (10, 10) are the outermost of their corners.
    for (const Vec2i on : {Vec2i(32, 10), {32, 13}, {53, 53}, {10, 10}})
        EXPECT_THAT(frame.at(on.x, on.y), IsColor(kRed));
    for (const Vec2i off : {Vec2i(32, 9), {32, 14}, {54, 54}})
        EXPECT_THAT(frame.at(off.x, off.y), IsColor(kBlack));
}

TEST_F(Drawing, ATrailFollowsItsObjectUntilItAgesOrIsCleared) {
    TrailRenderer& trail = AddAt({-2, 0, 0}).Add<TrailRenderer>();
    // No stop is at the centre itself, so what shows there is the trail drawn between -1 and 1.
    const auto sweep = [&] {
        for (const float x : {-2, -1, 1, 2}) {
            trail.object().setPosition({x, 0, 0});
            Step();
        }
    };
    sweep();
    EXPECT_THAT(Center(), IsColor(kWhite));
    Step(60);
    EXPECT_THAT(Center(), IsColor(kBlack));

    sweep();
    // No step follows, so the trail must be empty at once and not by ageing.
    trail.Clear();
    EXPECT_THAT(Center(), IsColor(kBlack));
}

TEST_F(Drawing, RaysAndProjectionsAgreeWithWhatIsDrawn) {
    Screen::setSize({96, 64});
    camera.object().setRotation(Euler({35, 20, 0}));
    // The ray starts on the near plane, while the depth of a screen point is measured from the
    // camera, hence the 7 + nearClip.
    const Vec3 point = camera.ScreenPointToRay({80, 12}).PointAt(7);
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(point), Vec3(80, 12, 7 + camera.nearClip)), 1e-3f);

    // The turned camera sees this 6-pixel sprite at a slant, but its middle still covers the pixel
    // that the ray was cast through.
    AddSprite(point, kRed).size = Vec2(0.6f);
    EXPECT_THAT(Capture().at(80, 12), IsColor(kRed));
}

TEST_F(Drawing, ShippedShadersCompileAndABrokenOneIsNamed) {
    Shader::WarmUpAll();
    EXPECT_THAT([] { MaterialOf("odd", "#pragma blend sideways", "vec4(1.0)"); },
                ThrowsMessage<FileError>(HasSubstr("odd.glsl: unknown #pragma blend sideways")));
    EXPECT_THAT([] { MaterialOf("broken", "", "nonsense")->shader().Program(); },
                ThrowsMessage<FileError>(testing::AllOf(HasSubstr("broken.glsl"), HasSubstr("nonsense"))));
}

TEST(SpriteAtlasFile, GivesItsSpritesWithoutAContextAndNamesWhatIsWrong) {
    Bitmap({8, 4}).SavePng(DataPath("sheet.png"), PixelFormat::Alpha8);
    // Only the first four bytes of a PNG file's signature.
    Files::Write(DataPath("torn.png"), "\x89PNG");
    const auto load = [](const std::string& name, std::string_view image, std::string_view sprite) {
        Files::Write(
            DataPath(name + ".json"),
            fmt::format(R"({{"image": "{}", "pixelsPerUnit": 2, "sprites": {{"A": {}}}}})", image, sprite));
        return SpriteAtlas::Load(DataPath(name).string()).Find("A");
    };

    // On a sheet of 8 by 4, columns 2 to 6 are 0.25 to 0.75, and so are rows 1 to 3. At 2 pixels
    // to a unit, 4 by 2 pixels measure 2 by 1.
    const Sprite& sprite = *load("good", "sheet.png", R"({"rect": [2, 1, 4, 2], "border": [1, 0, 2, 1]})");
    EXPECT_EQ(sprite.uvRect(), (Rect{{0.25f, 0.25f}, {0.75f, 0.75f}}));
    EXPECT_EQ(sprite.size(), Vec2(2, 1));
    EXPECT_EQ(sprite.border.right, 2);
    EXPECT_EQ(sprite.texture->format(), PixelFormat::Alpha8);

    // Four columns from column 6 would end at 10, past the sheet's 8.
    EXPECT_THAT([&] { load("wide", "sheet.png", R"({"rect": [6, 0, 4, 2]})"); },
                ThrowsMessage<FileError>(HasSubstr("wide.json: sprites.A.rect")));
    EXPECT_THAT([&] { load("lost", "lost.png", "{}"); }, ThrowsMessage<FileError>(HasSubstr("lost.png")));
    EXPECT_THAT([&] { load("torn", "torn.png", "{}"); }, ThrowsMessage<FileError>(HasSubstr("torn.png")));
}

}  // namespace
}  // namespace lumbrel
