// One sitting that reaches every screen with nothing but a finger and the back key, and logs no error.
#include <set>

#include "core/local_save.h"
#include "engine/os/storage/files.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local/local_sdks.h"
#include "game/game_fixture.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"
#include "puzzle/visuals/sprites/ui_atlas_image.h"
#include "support/data_path.h"
#include "ui/popups/popup_sprites.h"
#include "ui/popups/popup_type.h"

namespace lumbrel {
namespace {

using enum GameMode;
using testing::Contains;

// Tap, Back, Finish and WasteEveryMove each end in Look, so the two sets grow with the sitting,
// and the test judges them once at its very end.
class Tour : public GameTest {
protected:
    Tour() {
        frameRate = 30;
        options.servicesFile = DataPath("services.json");
        Files::Write(options.servicesFile, R"({"rateUsUrl": "https://store.example/lumbrel"})");
    }

    // Some popups are met only far into the game, so a new device finds that much progress in the cloud.
    void PlayFarOnAnotherDevice() {
        InAnEarlierRun([this] {
            // Finishing level 19 moves the position on to level 20, which is where the sitting on
            // the new device takes up the game.
            Play({.position = {Normal, 19, 0}});
            SharedData::progress.Set({Hard, 1500, 0});
            SharedData::progress.SetModeReached(Hard);
            FinishLevel();
        });
        // Without the local preferences the next start finds nothing of the earlier run on the
        // device, so its progress can come only from the cloud.
        std::filesystem::remove(DataPath("preferences.json"));
    }

    // Looks after each single tap, so a popup that the next tap closes again is still recorded.
    void Tap(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            player().Tap(button);
            Look();
        }
    }

    // Looks once, after the last press: with two presses, whatever shows between them is not
    // recorded.
    void Back(int times = 1) {
        while (times-- > 0) {
            player().Back();
            player().Wait(0.2f);  // a page that fades out still takes the key
        }
        Look();
    }

    void Finish() {
        FinishLevel();
        Look();
    }

    void Look() {
        popups.insert(popupName());
        modes.insert(SharedData::currentLevel.gameMode);
    }

    // Lays tower 0 and raises it again by turns, which uses up moves without bringing the board
    // nearer to its solution. The loop ends only because these actions count as moves.
    void WasteEveryMove() {
        while (SharedData::movesLeft > 0) {
            tower(0).state == TowerState::Stand ? player().Lay(0, tower(0).inititalRestDirection)
                                                : player().Raise(0);
            // The next pass chooses by the tower's state, so the movement has to be over first.
            player().Settle();
        }
        Look();
    }

    std::set<std::string> popups;
    std::set<GameMode> modes;
};

TEST_F(Tour, ReachesEveryPopupModeAndPage) {
    PlayFarOnAnotherDevice();
    LocalSdks& outside = LocalSdks::shared();
    // Set before Start, so that no ad asked for during the sitting is ever answered, neither with
    // success nor with failure.
    outside.ads.outcomes.load = Outcome::NeverAnswer;
    Start();
    Look();
    Tap({"[Button_Continue]", "GameMenuButton", "[Button_HowToPlay]"});
    Finish();
    // The tutorial opened from the menu leads back to the level it was opened from. The steps
    // below depend on that position, hence an assertion that ends the test.
    ASSERT_EQ(SharedData::currentLevel, (ModeProgress{Normal, 20, 0}));
    Finish();
    Tap({"[Button_MaybeLater]"});

    Tap({"SkinsButton", "Skin.Wood", "ShopNextPage", "Skin.Animals", "ShopContinue"});
    EXPECT_EQ(LocalSave::currentSkin(), SkinId::Animals);

    Back(2);
    Tap({"Banner.Hard"});
    Finish();
    Tap({"[Button_Continue]", "Banner.Moves"});
    WasteEveryMove();
    Tap({"[Free]"});
    EXPECT_EQ(SharedData::movesLeft, SharedData::maxMoves);
    Finish();

    Back(2);
    Tap({"Banner.Raise", "GameMenuButton", "[Button_HowToPlay]"});
    Finish();
    while (SharedData::totalSkips() > 0) Tap({"HintButton"});
    // The loop above has used up the skips, so the hint button now has to offer something else,
    // first with a network and then without.
    Tap({"HintButton", "[Button_Continue]"});
    driver().SetNetwork(false);
    Tap({"HintButton", "[Button_Continue]"});
    driver().SetNetwork(true);

    Tap({"GameMenuButton", "[Button_GooglePlay]", "[Button_Achievements]", "[Button_Back]",
         "[Button_Leaderboards]"});
    Back(2);
    Tap({"[Button_Options]", "[LangName]", "[Button_Credits]"});
    // The tap on the language name has switched the texts to German. The buttons are still found,
    // because they are tapped by their bracketed names and not by the text shown.
    EXPECT_THAT(labelTexts(), Contains("Zurück"));
    Tap({"[Button_Back]", "[Button_More]", "[Button_Privacy]", "[Button_Back]"});
    // Set only now, so that the achievements and leaderboards above were opened with the ordinary
    // outcome.
    outside.gameServices.outcomes.open = Outcome::NeverAnswer;
    Tap({"[Button_ClearProgress]", "[Button_Yes]"});

    EXPECT_THAT(modes, testing::UnorderedElementsAre(Tutorial, TutorialRaise, Normal, Hard, Raise, Moves));
    // A new popup type fails here until the tour reaches it, as its enumerator's name must be
    // among the names gathered.
    for (const PopupType type : EnumHelper<PopupType>::Values()) {
        if (type != PopupType::Undefined) {
            EXPECT_THAT(popups, Contains(Name(type)));
        }
    }
}

// A name is looked up only when its picture first shows, and some show on no tour.
TEST_F(GameTest, EverySpriteThatCanBeAskedForExists) {
    Play();
    std::set<std::string> names;
    for (const SceneObject* root : Scene::roots())
        root->ForEachInTree<UIAtlasImage>(
            [&](const UIAtlasImage& image) { names.insert(image.spriteName()); });
    for (const auto sprite : EnumHelper<PopupParameters::ButtonSprite>::Values()) {
        // Some button sprites have no name, and those are passed over.
        if (const auto name = PopupSprites::Get(sprite)) names.insert(*name);
    }
    for (const std::string& name : names) EXPECT_NO_THROW(SpriteAtlases::GetSprite(name)) << name;
}

}  // namespace
}  // namespace lumbrel
