/*
 * Checks the background of a running game by reading back its pixels and shader globals. The
 * fixture starts the game and hides the rest; tests then build a visual set, apply it through the
 * background controller, let game time pass and look at single points of the screen. The closing
 * part goes through the game's own sets and measures whether text and tiles stand out against what
 * is drawn. A set has to be made before it is applied, since applying takes the newest one.
 */
#include <deque>

#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/game_fixture.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/view/board/board_tiles.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/visuals/background/background_controller.h"
#include "puzzle/visuals/background/background_fast_particles.h"
#include "puzzle/visuals/background/radial_gradient.h"
#include "puzzle/visuals/shader_params.h"
#include "puzzle/visuals/visual_assets.h"
#include "support/pixel_test.h"

namespace lumbrel {
namespace {

constexpr float kLeastTextContrast = 4.5f, kLeastTileContrast = 1.25f;

// The accessibility guidelines' measures.
float Luminance(Color c) {
    // Undoes the sRGB curve, since luminance is a weighted sum of linear light. Channels are
    // expected from 0 to 1.
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The result runs from 1 for equal luminance to 21 for black and white (1.05 / 0.05). The added
// 0.05 keeps black from dividing by zero, and taking the larger quotient makes the order of the
// colours irrelevant.
float Contrast(Color a, Color b) {
    const float x = Luminance(a) + 0.05f, y = Luminance(b) + 0.05f;
    return std::max(x / y, y / x);
}

// The game in play, with nothing drawn but its background.
class Background : public GameTest {
protected:
    void SetUp() override {
        options.size = {54, 96};
        Play();
        // The mask hides what the main camera would draw. A canvas without a camera is not subject
        // to it and has to be switched off separately.
        Camera::main()->cullingMask = 0;
        for (const SceneObject* root : Scene::roots()) {
            root->ForEachInTree<Canvas>(
                [](Canvas& canvas) { canvas.setEnabled(canvas.camera() != nullptr); });
        }
    }

    template <class T>
    static T& Find() {
        // The scene must contain a T, as the result is dereferenced unchecked. With several, the
        // last one visited wins.
        T* found = nullptr;
        for (const SceneObject* root : Scene::roots())
            root->ForEachInTree<T>([&](T& match) { found = &match; });
        return *found;
    }

    // A set that lives as long as the test, with a gradient from the bottom up and nothing else.
    VisualSetData& NewSet(Color bottom, Color top) {
        return sets_.emplace_back(VisualSetData{.mainBackgroundGradient = {{{0, bottom}, {1, top}}}}).data;
    }
    void ApplyNewSet(bool immidiate = true) {
        Find<BackgroundController>().ApplyVisualSet(sets_.back(), immidiate);
    }

    // In fractions of the screen, from its bottom left.
    Color32 PixelAt(float x, float y) {
        const Bitmap frame = driver().Capture();
        // Scaling by the size less one makes 0 and 1 hit the outermost pixels instead of running
        // past them.
        return frame.at(x * (frame.width() - 1), y * (frame.height() - 1));
    }

    static void Tilt(float angle) {
        BoardRotation::instance->mode = BoardRotation::Mode::Animation;
        BoardRotation::instance->setXAxisAngle(angle);
    }

private:
    // A deque leaves references to its elements valid when it grows at the end, so data handed out
    // by NewSet and sets already applied stay in place.
    std::deque<VisualSetSO> sets_;
};

TEST_F(Background, TheGradientCrossFadesFollowsTheTiltAndLeavesNoGap) {
    NewSet(kRed, kRed);
    ApplyNewSet();
    player().Wait(2);
    NewSet(kBlue, kGreen);
    ApplyNewSet(false);
    player().Wait(0.1f);
    // A tenth of a second into the change the old red is about half gone. The next half second
    // completes it.
    EXPECT_NEAR(PixelAt(0.5f, 0).r, 128, 30);
    player().Wait(0.5f);
    EXPECT_THAT(PixelAt(0.5f, 1), IsColor(kGreen, 6));

    Tilt(BoardRotation::TopViewXAxisAngle);
    driver().Step();
    // The tilt moves the gradient up: just above the middle there is still pure bottom colour, and
    // the top edge is a fifth of the way from blue to green.
    EXPECT_THAT(PixelAt(0.5f, 0.55f), IsColor(kBlue));
    EXPECT_THAT(PixelAt(0.5f, 1), IsColor({0, 0.2f, 0.8f}, 6));
    EXPECT_FLOAT_EQ(Shader::globals().GetFloat(ShaderParams::gradientOffsetY), 0.6f);

    // Tilting the other way on a turned screen must not uncover a strip at the top, and the
    // background texture has to take the new size.
    Tilt(-20);
    driver().Resize({96, 54});
    driver().Step(2);
    EXPECT_GT(PixelAt(1, 1).g, 200);
    EXPECT_EQ(Shader::globals().GetTexture(ShaderParams::backgroundTexture)->size(), Vec2i(96, 54));
}

TEST_F(Background, GlowsTakeTurnsFollowTheScreenAndGoWithTheirSet) {
    const Vec2 small(0.3f);
    VisualSetData& set = NewSet(kBlack, kBlack);
    // Glow positions are offsets from the middle of the screen: (0.25, 0.3) is looked up at (0.75,
    // 0.8), and (-0.25, 0) at (0.25, 0.5).
    set.radialGradientStatic = {{0.25f, 0.3f}, small, kBlue};
    set.radialGradientAnimation = {{{-0.25f, 0}, small, kRed}, {{0.25f, -0.3f}, small, kGreen}};
    set.radialGradientsAnimationTime = 1;
    ApplyNewSet();
    player().Wait(2);

    const auto waitForFull = [&](Color color) {
        player().WaitUntil("a glow is at its fullest", [&] {
            // The same object shows both animated glows in turn. Its colour tells whose turn it is
            // and its alpha how far it has faded in, so the two are compared separately.
            const Color shown = Scene::Find("WanderingB")->Get<RadialGradient>()->color();
            return shown.WithAlpha(1) == color && shown.a > 0.97f;
        });
    };
    waitForFull(kRed);
    EXPECT_THAT(PixelAt(0.25f, 0.5f), IsColor(kRed, 30));
    // While red is at its fullest, the place of the green glow has to be dark.
    EXPECT_THAT(PixelAt(0.75f, 0.2f), IsColor(kBlack, 30));
    driver().Resize({96, 54});
    waitForFull(kGreen);
    EXPECT_THAT(PixelAt(0.75f, 0.2f), IsColor(kGreen, 30));
    EXPECT_THAT(PixelAt(0.75f, 0.8f), IsColor(kBlue, 30));

    // A set without glows must remove the still one as well as the wandering ones, hence the look
    // at the whole picture.
    NewSet(kBlack, kBlack);
    ApplyNewSet();
    player().Wait(2);
    const Bitmap frame = driver().Capture();
    EXPECT_THAT(frame.pixels(), testing::Each(IsColor(kBlack)));
}

TEST_F(Background, ParticlesFollowTheTurnTheShortWayAndWrapRound) {
    // The start rectangle has no extent and the two size limits agree, so nothing is left to
    // chance and the exact position can be predicted.
    NewSet(kBlack, kBlack).particles = {.sprites = {SpriteAtlas::Load("visuals/particles").Find("Square")},
                                        .initialRect = {{0.9f, 0}, {0.9f, 0}},
                                        .numParticles = 1,
                                        .sizeMin = 4,
                                        .sizeMax = 4};
    BoardRotation& rotation = *BoardRotation::instance;
    rotation.mode = BoardRotation::Mode::Animation;
    rotation.setYAxisAngle(179);
    // The turn to 179 is over before the particle exists, so it starts at 0.9 and only the turns
    // below move it.
    driver().Step();
    ApplyNewSet();
    player().Wait(2);

    const FastParticle& particle = Find<BackgroundFastParticles>().particles()[0];
    // From 179 to -179 is 2 degrees the short way and shifts the particle by 0.068, or 0.034 a
    // degree. The next 10 degrees would take it from 0.968 to 1.308, past the edge, and it
    // reappears at 0.058.
    for (const auto& [angle, x] : {std::pair{-179.0f, 0.968f}, {-169.0f, 0.058f}, {-120.0f, 0.499f}}) {
        rotation.setYAxisAngle(angle);
        driver().Step();
        EXPECT_NEAR(particle.position().x, x, 1e-4f) << angle;
    }
    EXPECT_THAT(PixelAt(0.5f, 0.5f), IsColor(kWhite));
}

TEST_F(Background, TheFogRunsFromClearToLostAndFollowsTheBoard) {
    SceneObject& board = BoardScale::instance->object();
    BoardScale::instance->autoFitter = false;
    BoardScale::instance->setScale(0.5f);
    NewSet(kBlack, kBlack);
    ApplyNewSet();
    driver().Step();

    const float y = board.position().y;
    const Vec4 fog = Shader::globals().GetVector(ShaderParams::fogHeight);
    // The shader's fog is a line with slope x and offset y. New sets keep the default fog heights,
    // so the start must map to 0 and the end to 1 at this board's position and scale.
    const auto amountAt = [&](float height) { return (2 * (y + 2) + (y + height) / 2) * fog.x + fog.y; };
    EXPECT_NEAR(amountAt(VisualSetData().fogStart), 0, 1e-5f);
    EXPECT_NEAR(amountAt(VisualSetData().fogEnd), 1, 1e-5f);
    EXPECT_EQ(Vec3(Shader::globals().GetVector(ShaderParams::fogDirection)), board.up());
}

// Judged on what is really drawn, bar the fiftieth of it where a bright speck may pass.
float TextContrast(const Bitmap& background, Color text) {
    std::vector<float> values;
    for (const Color32 pixel : background.pixels()) values.push_back(Contrast(ToColor(pixel), text));
    std::ranges::sort(values);
    // Sorted from worst to best. On 54 x 96 = 5184 pixels the index is 103, so the 103 lowest
    // values are passed over.
    return values[values.size() / 50];
}

// The mean over the middles of the tiles, which shimmer.
float TileContrast(const Bitmap& background, const Bitmap& withTiles) {
    // Compares the same pixel with and without tiles, so both pictures must show the same moment.
    // Without tiles the mean would be NaN, which fails the caller's comparison.
    BoardTiles& tiles = BoardView::instance->boardTiles;
    float sum = 0;
    for (int i = 0; i < tiles.numTiles(); ++i) {
        const Vec2i at = Camera::main()->WorldToScreenPoint(tiles.GetTileSprite(i).object().position());
        sum += Contrast(ToColor(background.at(at.x, at.y)), ToColor(withTiles.at(at.x, at.y)));
    }
    return sum / tiles.numTiles();
}

void ExpectReadableTheme(const VisualSetData& data) {
    for (const Color behind :
         {data.uiBackgroundColor, data.uiBackgroundColorTop, data.uiBackgroundColorBottom}) {
        EXPECT_GE(Contrast(data.uiMainColor, behind), kLeastTextContrast);
    }
    EXPECT_GE(Contrast(data.towerNumberColor, data.towerNumberOutlineColor), kLeastTextContrast);
}

TEST_F(Background, InEverySetTextAndTilesStandOut) {
    // Standing towers would cover tile middles and be measured in their place.
    BoardView::instance->towersContainer.setActive(false);

    for (const VisualSetSO& set : Find<VisualAssets>().visualSets.sets) {
        const VisualSetData& data = set.data;
        SCOPED_TRACE(Name(data.id));
        Find<BackgroundController>().ApplyVisualSet(set, true);
        BoardView::instance->ApplyVisualSet(set);
        for (const float tilt : {0.0f, BoardRotation::TopViewXAxisAngle}) {
            Tilt(tilt);
            driver().Step(20, 10);
            // The previous tilt left the mask fully open, so it is closed again before the bare
            // background is captured. No step runs between the two captures, which keeps them
            // comparable.
            Camera::main()->cullingMask = 0;
            const Bitmap background = driver().Capture();
            Camera::main()->cullingMask = ~0u;
            EXPECT_GE(TextContrast(background, data.uiMainColor), kLeastTextContrast) << tilt;
            EXPECT_GE(TileContrast(background, driver().Capture()), kLeastTileContrast) << tilt;
        }
        ExpectReadableTheme(data);
    }
    // The menu's set is judged by its colours alone, without a picture.
    ExpectReadableTheme(Find<VisualAssets>().mainMenuVisualSet.data);
}

}  // namespace
}  // namespace lumbrel
