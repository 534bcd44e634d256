/*
 * Checks text from markup to pixels: parsing tags, shaping scripts into glyphs, laying out a label
 * in its rectangle, and filling the glyph atlas. The early tests call the parser and shaper
 * directly, the later ones go through a label in a scene, and the last one captures a rendered
 * picture. Language and atlas are shared state outside the labels, so the tests compare against
 * values taken beforehand or set the language themselves.
 */
#include "engine/ui/text.h"

#include <set>

#include "engine/math/random.h"
#include "engine/os/frame_clock.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_shaper.h"
#include "engine/text/typography.h"
#include "engine/ui/canvas.h"
#include "support/pixel_test.h"

namespace lumbrel {
namespace {

using testing::ElementsAre;

// Without a parent the label gets a new root of its own. The returned reference belongs to the
// scene, and tests change its style and size in place.
Text& AddLabel(std::string content, TextStyle style, Vec2 size,
               SceneObject& parent = Scene::AddRoot("Root")) {
    return parent.AddRect("Label").Size(size.x, size.y).Add<Text>(std::move(content), style);
}

// Glyphs from left to right.
std::vector<std::uint32_t> GlyphsOf(std::string_view source, bool forceLeftToRight = false) {
    RichText text;
    text.Parse(source, true);
    ShapedText shaped;
    ShapeText(text, {.family = "Roboto", .size = 40, .forceLeftToRight = forceLeftToRight}, shaped);
    // Tests compare glyph ids, which says nothing about the script if the fonts lack the
    // characters, so a gap fails here.
    EXPECT_EQ(shaped.missingGlyphs, 0) << source;
    std::vector<std::uint32_t> ids;
    for (const ShapedText::Glyph& glyph : shaped.glyphs) ids.push_back(glyph.id);
    return ids;
}

// Starting a frame first makes each mesh count as a frame of its own, which the atlas tests depend
// on.
UIMesh NextFrameMesh(Text& label, float pixelsPerUnit) {
    FrameClock::BeginFrame(1 / 60.0f);
    UIMesh mesh;
    label.BuildMesh(mesh, pixelsPerUnit);
    return mesh;
}

TEST(RichText, ReadsWhatItUnderstandsAndShowsTheRest) {
    // An empty second string means that the source must come out unchanged, as for malformed tags.
    // Carriage returns and control characters vanish, a tab turns into a space, and each of the
    // three broken bytes after the "a" gives one replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"a<b>b</b><size=70>c</size><COLOR=#ff000080>d</COLOR>", "abcd"},
        {"</b></size></color>a<b>", "a"},
        {"1 < 2 <i> <size=-3> <size=> <size=99999999999> <color=#12> <b", ""},
        {"a\r\nb\tc\x01", "a\nb c"},
        {"a\xFF\xE4\xB8", "a\uFFFD\uFFFD\uFFFD"},
    };
    RichText text;
    for (const auto& [source, plain] : cases) {
        text.Parse(source, true);
        EXPECT_EQ(text.plain(), plain.empty() ? source : plain);
    }

    text.Parse("<size=70>a<b><color=#00FF0080>b</color></size>c", true);
    // The spans are "a", "b" and "c". Closing the size takes it back to 0 for "c", but the bold
    // tag is never closed and so lasts to the end. The alpha byte 80 is 128 of 255.
    ASSERT_EQ(text.spans().size(), 3);
    EXPECT_EQ(text.spans()[1].size, 70);
    EXPECT_EQ(text.spans()[1].color, Color::Hex(0x00FF00, 128 / 255.0f));
    EXPECT_EQ(text.spans()[2].size, 0);
    EXPECT_TRUE(text.spans()[2].bold);
}

TEST(Text, SurvivesAnyMixOfTagsAndBytes) {
    // The fragments can join into whole tags, such as "<color=#", "ffffff" and ">". The zero byte
    // needs the counted constructor, because a plain literal would end before it.
    const std::string pieces[] = {"<",        ">",        "<b>",
                                  "</b>",     "<size=1>", "<size=99999>",
                                  "</size>",  "<color=#", "ffffff",
                                  "</color>", "\n",       " ",
                                  "\xFF",     "\xD8",     std::string(1, '\0'),
                                  "لا",       "क्षि",      "한",
                                  "\u202E",   "\u0301",   "\U0010FFFF",
                                  "W"};
    Text& label = AddLabel("", {.wrap = true, .minScale = 0.8f, .outlineWidth = 2}, {120, 80});
    // A fixed seed repeats the same 150 strings, so a failure can be reproduced.
    Random random(1);
    for (int round = 0; round < 150; ++round) {
        std::string content;
        for (int i = 0; i < 12; ++i) content += pieces[random.Index(std::ssize(pieces))];
        label.setText(content);
        for (const UIVertex& vertex : NextFrameMesh(label, 1).vertices) {
            // The sum is not finite if either coordinate is infinite or NaN, so one check covers
            // both.
            ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y)) << content;
        }
    }
}

TEST(Text, ShapesEachScriptByItsRules) {
    // Glyphs come in visual order, so the first Arabic letter of a word is the last in the list.
    // Alone it has its isolated shape, before another letter its initial one.
    EXPECT_NE(GlyphsOf("س").front(), GlyphsOf("سل").back()) << "Arabic letters join";
    EXPECT_EQ(GlyphsOf("क्ष").size(), 1) << "Hindi forms conjuncts";

    const std::uint32_t alef = GlyphsOf("ا").front();
    EXPECT_EQ(GlyphsOf("ا د").back(), alef) << "Arabic starts at the right";
    // A hyphen has no direction of its own and follows the paragraph: the alef stands at the right
    // by default and at the left when that is forced.
    EXPECT_EQ(GlyphsOf("ا -").back(), alef);
    EXPECT_EQ(GlyphsOf("ا -", true).front(), alef);

    // Shaped before the language changes. Digits and a slash contain no Arabic letter, so the
    // order must hold under "ar", even with the text split by a colour tag.
    const auto progress = GlyphsOf("12 / 1500");
    Typography::setLanguage("ar");
    EXPECT_EQ(GlyphsOf("12<color=#ffffff5A> / 1500</color>"), progress);

    // The same code points are drawn differently in Japan, mainland China and Hong Kong. A set
    // drops duplicates, so three entries mean three different forms.
    std::set<std::vector<std::uint32_t>> regionalForms;
    for (const char* language : {"ja", "zh-CN", "zh-HK"}) {
        Typography::setLanguage(language);
        regionalForms.insert(GlyphsOf("直骨"));
    }
    EXPECT_EQ(regionalForms.size(), 3);

    EXPECT_EQ(AddLabel("a\U0010FFF0", {}, {100, 100}).missingGlyphs(), 1);
}

TEST(Text, UpperCaseFollowsTheLanguage) {
    EXPECT_EQ(Typography::ToUpper("Schließen, ходы"), "SCHLIESSEN, ХОДЫ");
    Typography::setLanguage("tr");
    EXPECT_EQ(Typography::ToUpper("Eğitim kaldır"), "EĞİTİM KALDIR");
}

TEST(Text, AlignsWrapsAndShrinksIntoItsRectangle) {
    Text& label = AddLabel("Tall towers tumble", {.alignment = Anchor::TopRight}, {600, 200});
    // Both measures are taken while the text has ample room, and serve as the yardstick for the
    // narrower rectangles below.
    const float width = label.preferredWidth();
    const float lineHeight = label.preferredHeight();
    // The rectangle is centred on the origin, so 600 x 200 reaches to 300 and 100. The ink touches
    // the right edge but stays some 8 units below the top.
    EXPECT_NEAR(label.inkRect().max.x, 300, 3);
    EXPECT_NEAR(label.inkRect().max.y, 92, 4);

    label.rectTransform().setSize({0.75f * width, 200});
    EXPECT_FALSE(label.fits());

    // The line needs a scale of 0.75, which a limit of 0.7 permits, so it shrinks just enough to
    // fill the width.
    label.style.minScale = 0.7f;
    EXPECT_TRUE(label.fits());
    EXPECT_NEAR(label.inkRect().width(), 0.75f * width, 1);

    // Wrapping is preferred to shrinking when the height allows: two lines at full size. The
    // preferred width remains that of the unbroken line.
    label.style.wrap = true;
    EXPECT_TRUE(label.fits());
    EXPECT_NEAR(label.preferredHeight(), 2 * lineHeight, 4);
    EXPECT_EQ(label.preferredWidth(), width);

    // Two full lines need 2 line heights and 1.4 are there. Both ways out respect the limit of
    // 0.7: one line at 0.75, or two at 0.7.
    label.rectTransform().setSize({0.75f * width, 1.4f * lineHeight});
    EXPECT_TRUE(label.fits()) << "wrapped text shrinks too";

    label.rectTransform().setSize({60, 2000});
    EXPECT_TRUE(label.fits()) << "words are broken as the last resort";
}

TEST(Text, AnimatingALabelDrawsFewNewGlyphs) {
    Text& label = AddLabel("", {}, {400, 100});
    std::set<std::pair<float, float>> placesInAtlas;
    for (int frame = 0; frame < 200; ++frame) {
        label.setText(fmt::format("<color=#{:06X}80>8</color>", frame));
        // The tag's alpha of 128 is halved by the label's, giving the 64 expected below. The frame
        // number stays under 256 and so lands in the blue byte alone.
        label.setAlpha(0.5f);
        const UIVertex corner = NextFrameMesh(label, 0.5f + frame / 100.0f).vertices.at(0);
        EXPECT_EQ(corner.color, (Color32{0, 0, static_cast<std::uint8_t>(frame), 64}));
        placesInAtlas.emplace(corner.uv.x, corner.uv.y);
    }
    // The scale runs from 0.5 to 2.49 in 200 steps, yet the digit may occupy at most 6 places, so
    // nearby scales have to share a drawn glyph.
    EXPECT_LE(placesInAtlas.size(), 6);
}

TEST(Text, TheAtlasGrowsOnlyForWhatOneFrameShows) {
    const GlyphAtlas& atlas = GlyphAtlas::shared();
    const int side = atlas.texture().width();
    Text& label = AddLabel("Lumbrel", {}, {400, 100});
    for (int size = 60; size < 160; ++size) {
        label.style.size = size;
        // Seven letters with four corners each. A mesh must stay complete even in a frame where
        // the atlas makes room.
        EXPECT_EQ(NextFrameMesh(label, 1).vertices.size(), 7 * 4);
    }
    // A changed generation with an unchanged width shows that space was reclaimed from sizes no
    // longer on show instead of being added.
    EXPECT_GT(atlas.generation(), 0);
    EXPECT_EQ(atlas.texture().width(), side);

    // All 52 large letters are needed in the same frame, so none can make way for another and the
    // texture has to grow.
    label.setText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    label.style.size = 300;
    EXPECT_EQ(NextFrameMesh(label, 1).vertices.size(), 52 * 4);
    EXPECT_GT(atlas.texture().width(), side);
}

class TextPixels : public PixelTest {
protected:
    // An odd size has a true middle pixel, 100, through which the test reads its row.
    TextPixels() : PixelTest({201, 201}) {}
};

TEST_F(TextPixels, IsSharpAtTheCanvasScaleAndOutlined) {
    AddCamera(kBlack);
    RectTransform& canvas = Scene::AddRoot("Root").AddRect("Canvas");
    canvas.Add<Canvas>(Canvas::Settings{.referenceSize = {40, 40}});
    Text& label = AddLabel("I", {.size = 30, .weight = FontWeight::Bold}, {40, 40}, canvas);
    Step();

    const Bitmap plain = Capture();
    int solid = 0, blurred = 0;
    for (int x = 0; x < plain.width(); ++x) {
        // The row crosses the stem of the "I". One partly covered pixel at either edge is allowed;
        // a glyph drawn at 30 units and stretched about fivefold would show wider ramps.
        const int level = plain.at(x, 100).r;
        solid += level == 255;
        blurred += level > 0 && level < 255;
    }
    EXPECT_NEAR(solid, 22, 3);
    EXPECT_LE(blurred, 2);

    label.style.outlineWidth = 2;
    label.outlineColor = Color::Hex(0xFF0000);
    const Bitmap outlined = Capture();
    // The canvas scale is about 5, so the outline is some 10 pixels wide. The stem ends near 111
    // and the outline near 121, which puts 116 in the outline and 126 beyond it.
    EXPECT_THAT((std::array{outlined.at(100, 100), outlined.at(116, 100), outlined.at(126, 100)}),
                ElementsAre(IsColor(kWhite), IsColor(label.outlineColor), IsColor(kBlack)));
}

}  // namespace
}  // namespace lumbrel
