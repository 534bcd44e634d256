// The stand-ins' screens, by themselves.

#include "app/scenes/services_scene.h"
#include "core/screen_orientation_controller.h"
#include "core/shared_consts.h"
#include "core/sound/sound.h"
#include "core/text/locale.h"
#include "engine/os/storage/files.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local/local_sdks.h"
#include "engine/ui/text.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"
#include "puzzle/visuals/visual_assets.h"
#include "services/links.h"
#include "support/data_path.h"
#include "support/pixel_test.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/ui_color.h"

namespace lumbrel {
namespace {

// Sets up a partly filled player profile, the locale and the art before the screens are built, so
// that a test only has to raise a signal to open one.
class ServiceScreens : public PixelTest {
protected:
    ServiceScreens() : PixelTest({828, 1472}) {
        // Holds both finished and unfinished achievements. Times are scored in milliseconds:
        // 999540000 is 999540 seconds, or 277 hours and 39 minutes, so the label has a large value
        // to fit.
        Files::Write(DataPath("game_service.json"), R"({
            "achievements": {"ach_complete_levels_total_2": 100, "ach_complete_level_hard": 100, "ach_find_197_key": 100, "ach_check_credits": 100,
                             "ach_complete_levels_total_22": 86, "ach_do_moves_500": 45, "ach_days_in_row_7": 14, "ach_total_time_played_min_480": 1},
            "bestScores": {"lb_levels_progress": 4519, "lb_total_time": 999540000, "lb_level_progress_mode_hard": 7}})");
        sdks.gameServices.Activate({});
        Locale::InitShipped();

        SceneObject& root = Scene::AddRoot("Game");
        root.Add<SpriteAtlases>().Init();
        root.Add<Sound>();
        root.Add<ScreenOrientationController>().Init();
        root.Add<UIColor>().ApplyVisualSet(root.Add<VisualAssets>().mainMenuVisualSet);
        screens = &Scene::LoadAdditive("Screens", BuildServices);
    }

    void PressBack() {
        // The target is used unchecked, so a screen with a back button must be open when this is
        // called.
        DefaultButton::FindBackTarget()->onClickEvent();
        Step(20);
    }

    LocalSdks& sdks = LocalSdks::shared();
    // The tree that is searched for labels; set last in the constructor, once everything else is
    // in place.
    SceneObject* screens = nullptr;
};

TEST_F(ServiceScreens, EveryLabelFitsInEveryLanguageAndTheBackKeyLeaves) {
    for (const Language language : SharedConsts::LanguagesOrder) {
        Locale::SetLanguage(language);
        for (Signal<>* const show :
             {&sdks.gameServices.onShowAchievements, &sdks.gameServices.onShowLeaderboards,
              &Links::onShowShippedPrivacyPage, &sdks.ads.onPlay}) {
            (*show)();
            Step();
            screens->ForEachInTree<Text>([&](const Text& label) {
                // A label that is not running is not judged, so its text may be empty or too long.
                if (!label.isRunning()) return;
                EXPECT_TRUE(label.fits() && label.missingGlyphs() == 0 && !label.text().empty())
                    << Name(language) << ": " << label.text();
            });
            PressBack();
            // Ends the whole test, because a screen left open could take the back press meant for
            // the next one.
            ASSERT_EQ(DefaultButton::FindBackTarget(), nullptr);
        }
    }
}

}  // namespace
}  // namespace lumbrel
