// Tours every screen in every language, and holds each label to its rectangle both ways up.
#include <fmt/core.h>

#include "core/text/locale.h"
#include "core/text/texts_table.h"
#include "engine/os/storage/files.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local/local_sdks.h"
#include "engine/ui/text.h"
#include "game/game_fixture.h"
#include "support/data_path.h"
#include "ui/popups/popup_type.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

// One window in two positions, with width and height exchanged.
constexpr Vec2i kLandscape{1472, 828};
constexpr Vec2i kPortrait{828, 1472};

class TextFit : public GameTest, public testing::WithParamInterface<Language> {
protected:
    TextFit() {
        // The device reports its locale with an underscore, as in en_US, while the table's codes
        // may use a hyphen.
        options.locale = LanguageCodes::Codes[static_cast<int>(GetParam())];
        std::ranges::replace(options.locale, '-', '_');
        // Fewer frames for the same stretch of game time, which counts when every screen is
        // visited in each language.
        frameRate = 10;
    }

    // Labels that are faded or scrolled away count too.
    void CheckLabels(std::string_view screen) {
        // Had the game not taken up the locale, the whole tour would pass or fail for a different
        // language.
        ASSERT_EQ(Locale::language(), GetParam());
        for (const Vec2i size : {kLandscape, kPortrait}) {
            driver().Resize(size);
            driver().Step(2);
            SCOPED_TRACE(fmt::format("{} at {} x {}", screen, size.x, size.y));
            for (const SceneObject* root : Scene::roots()) {
                root->ForEachInTree<Text>([&](const Text& label) {
                    // Labels that aren't running or have no text are passed over. The rest must
                    // fit their rectangle and have a glyph for each character.
                    if (!label.isRunning() || label.text().empty()) return;
                    EXPECT_TRUE(label.fits()) << label.text();
                    EXPECT_EQ(label.missingGlyphs(), 0) << label.text();
                });
            }
            // This looks at what is actually drawn, and holds it to the window's left and right
            // edges; the height isn't checked.
            for (const Probe::Label& label : Probe::Labels()) {
                EXPECT_TRUE(label.ink.min.x >= 0 && label.ink.max.x <= size.x) << label.text << " is cut off";
            }
        }
    }

    void Visit(std::string_view button) {
        player().Tap(button);
        CheckLabels(button);
    }

    void VisitAndLeave(std::string_view button) {
        Visit(button);
        player().Back();
        player().Wait(0.5f);
    }
};

TEST_P(TextFit, InTheTutorial) {
    frameRate = 30;
    Start();
    // Three boards are solved and the fourth is left open, for the loop below to play it without
    // regard to the solution.
    for (int board = 0; board < 4; ++board) {
        player().Wait(4);
        CheckLabels(fmt::format("board {}", board));
        if (board == 3) break;
        player().Solve();
        player().Settle();
    }
    // The state is asked again before each raise, since an earlier one may have changed the towers
    // that follow.
    for (int i = 0; i < std::ssize(Probe::Towers()); ++i) {
        if (tower(i).state == TowerState::Rest) player().Raise(i);
    }
    player().Wait(2);
    CheckLabels("the mistake mended");
}

TEST_P(TextFit, OnEveryOtherScreen) {
    Files::Write(DataPath("ads.json"), R"({"hasConsent": true})");  // for the opt-out button
    // The high level and the many crystals make for long numbers in the labels, and having no
    // hints makes the hint button lead to the advert.
    Start({.position = {GameMode::Normal, 1234, 0}, .hints = 0, .crystals = 12345});
    CheckLabels("the main menu");
    // Normal comes last because the tour stays in play there; from each of the others two steps
    // back lead to the main menu.
    for (const char* banner : {"Banner.Hard", "Banner.Raise", "Banner.Moves", "Banner.Normal"}) {
        Visit(banner);
        if (SharedData::currentLevel.gameMode == GameMode::Normal) break;
        player().Back();
        player().Back();
    }
    VisitAndLeave("SkinsButton");
    // The two with the longest titles.
    for (const char* achievement : {"ach_check_credits", "ach_complete_level_hard"}) {
        player().Wait(3);
        // The callback is called directly, so the notice shows without the achievement being
        // earned. The wait before it lets an earlier notice leave.
        LocalSdks::shared().gameServices.onAchievementUnlocked(achievement);
        CheckLabels(achievement);
    }

    player().Tap("HintButton");
    CheckLabels("the advert");
    // Taken from the game's own texts, so that the wait works in whichever language is being
    // toured.
    const std::string done = Locale::GetString("Advert_Done");
    player().WaitUntil("the advert ends", [&] { return std::ranges::count(labelTexts(), done) > 0; });
    CheckLabels("the advert's end");

    player().Tap("GameMenuButton");
    player().Tap("[Button_GooglePlay]");
    // The first press doesn't always open this popup, so a second follows when it hasn't.
    if (popupName() != "GooglePlayGames") player().Tap("[Button_GooglePlay]");
    for (const char* page : {"[Button_Achievements]", "[Button_Leaderboards]"}) {
        VisitAndLeave(page);
    }
    player().Back();
    player().Tap("[Button_Options]");
    player().Tap("[Button_More]");
    EXPECT_THAT(buttonNames(), testing::Contains(testing::HasSubstr("OptOut")));
    VisitAndLeave("[Button_Privacy]");

    // Popups are put up by type, which also reaches those that the tour above has no way to bring
    // about.
    for (const PopupType type : EnumHelper<PopupType>::Values()) {
        if (type == PopupType::Undefined) continue;
        UIController::instance->ShowPopup(type);
        player().Settle();
        ASSERT_EQ(popupName(), Name(type));
        CheckLabels(Name(type));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::ValuesIn(TextsTable::LanguagesTableOrder),
                         [](const auto& test) { return std::string(Name(test.param)); });

}  // namespace
}  // namespace lumbrel
