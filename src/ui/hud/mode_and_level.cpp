/*
 * Writes the mode's name and the level's number into the title, or hides the whole object in a
 * tutorial. The UpdateTexts without parameters makes that choice and hands the current level to
 * the other overload. The pulse and the language listener both go through it, so they follow the
 * same rule.
 */
#include "ui/hud/mode_and_level.h"

#include <fmt/core.h>

#include "core/shared_data.h"
#include "core/text/locale.h"
#include "engine/text/typography.h"
#include "engine/ui/text.h"
#include "lib/anim/anims.h"
#include "puzzle/levels/levels_collection_so.h"
#include "ui/widgets/ui_color_element.h"

namespace lumbrel {
namespace {

// Level 7 of 120 reads "7 / 120", with the slash and the total at alpha 5A, which is 90 of 255 or
// about 35%.
constexpr std::string_view kLevelTemplate = "{0}<color=#ffffff5A> / {1}</color>";

// Both tutorial modes share a key, so a key does not tell its mode.
constexpr std::pair<GameMode, std::string_view> kModeKeys[] = {
    {GameMode::Tutorial, "Mode_Tutorial"}, {GameMode::TutorialRaise, "Mode_Tutorial"},
    {GameMode::Normal, "Mode_Normal"},     {GameMode::Hard, "Mode_Hard"},
    {GameMode::Moves, "FullMode_Moves"},   {GameMode::Raise, "Mode_Raise"},
};

}  // namespace

std::string_view ModeAndLevel::GetModeStringId(GameMode gameMode) {
    for (const auto& [mode, key] : kModeKeys) {
        if (mode == gameMode) return key;
    }
    return "";
}

void ModeAndLevel::UpdateTexts() {
    if (SharedData::isTutorial()) {
        object().setActive(false);
    } else {
        UpdateTexts(SharedData::currentLevel.gameMode, SharedData::currentLevel.levelNum);
    }
}

void ModeAndLevel::UpdateTexts(GameMode gameMode, int levelNumber) {
    // An earlier tutorial may have switched the object off.
    object().setActive(true);
    parts_.mode.setText(Typography::ToUpper(Locale::GetString(GetModeStringId(gameMode))));
    const int total = LevelsCollectionSO::instance->GetTotalLevels(gameMode);
    parts_.level.setText(fmt::format(kLevelTemplate, levelNumber, total));
    parts_.levelColor.UpdateColor();
}

Anim ModeAndLevel::UpdateTextsAnim() {
    // The lambda puts off the work until the step is reached, so the level and the language are
    // those of that moment, not of the call that built the animation.
    return Anims::Dynamic([this] {
        UpdateTexts();
        // These languages get the new texts without the pulse.
        if (Locale::isRightAlignLanguage()) return Anims::Empty();
        return Anims::LocalScale(parts_.level, 1.03f).SetDuration(0.15f)
               + Anims::LocalScale(parts_.level, 1).SetDuration(0.52f);
    });
}

void ModeAndLevel::Awake() {
    // The language can change before there is a level to name.
    Listen(Locale::onLanguageChanged, [this] {
        if (SharedData::isGameLoaded) UpdateTexts();
    });
}

}  // namespace lumbrel
