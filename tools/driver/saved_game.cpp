/*
 * Makes up a player's progress from a short text and stores it through the game's own shared data
 * and local save, so that a later start finds it as if it had been played.
 */
#include "driver/saved_game.h"

#include "core/daily_hints.h"
#include "core/local_save.h"
#include "core/shared_data.h"
#include "engine/os/command_line.h"
#include "engine/text/strings.h"

namespace lumbrel {
namespace {

constexpr int kLastLevel = 100'000;
constexpr int kLastSubLevel = 255;

}  // namespace

SavedGame SavedGame::At(std::string_view position) {
    const std::vector<std::string_view> fields = Split(position, ":");
    const std::optional<GameMode> mode = EnumHelper<GameMode>::Parse(fields[0]);
    // "Hard" alone has one field and is refused; "Hard:12" gives level 12 with sub-level 0, and
    // "Hard:12:2" sub-level 2.
    if (!mode || fields.size() < 2 || fields.size() > 3)
        throw std::invalid_argument("expected a mode and a level, like Hard:12");
    const int level = ParseInteger(fields[1], 1, kLastLevel);
    const int subLevel = fields.size() > 2 ? ParseInteger(fields[2], 0, kLastSubLevel) : 0;
    return {.position = {*mode, level, subLevel}};
}

void SavedGame::Write() const {
    SharedData::progress.Set(position);
    SharedData::progress.SetModeReached(position.gameMode);
    DailyHints::TopUp();  // today's has been had, or the start would change the credits
    // Assigned after the top-up and not added, so whatever the top-up gave does not come on top of
    // the chosen number.
    SharedData::skipsIncome = hints;
    SharedData::crystalsIncome = crystals;
    SharedData::mainTutorialCompleted = true;
    SharedData::rotateBoardTutorialCompleted = SharedData::mainMenuFound = SharedData::skinsShopFound =
        knowsTheGame;

    LocalSave::setLastGameMode(position.gameMode);
    LocalSave::setCurrentSkin(skin);
    LocalSave::setLastLocalDateTime(Calendar::Now());
    // Last, so that the values set above are in what is stored.
    LocalSave::Save();
}

}  // namespace lumbrel
