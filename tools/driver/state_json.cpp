/*
 * Gathers the state of the game into one JSON object, from shared data, the singletons and Probe.
 * No frame runs while it is built, so its entries describe the same moment. Values that need a
 * singleton are guarded by the loaded flag, while shared data is read at any time.
 */
#include "driver/state_json.h"

#include "core/shared_data.h"
#include "core/text/locale.h"
#include "driver/probe.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/visuals/skin_controller.h"
#include "ui/popups/popups_controller.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

Json Number(float value) {
    const double hundredths = std::round(value * 100.0);
    // The bound keeps the cast to a 64-bit integer in range. Infinity and NaN fail it as well, and
    // so stay floating-point.
    const bool isWhole = std::abs(hundredths) < 1e15 && std::fmod(hundredths, 100) == 0;
    return isWhole ? Json(static_cast<std::int64_t>(hundredths / 100)) : Json(hundredths / 100);
}

template <class Items, class Describe>
Json List(const Items& items, Describe describe) {
    Json::Array list;
    for (const auto& item : items) list.push_back(describe(item));
    return list;
}

Json Tiles() {
    Json::Array tiles;
    // Without a board the loop below does not run, and the answer is an empty list, not null.
    const Board* const board = SharedData::isGameLoaded ? BoardView::instance->board() : nullptr;
    for (int y = 0; board && y < board->grid.height(); ++y) {
        for (int x = 0; x < board->grid.width(); ++x) {
            if (board->grid.IsTile({x, y})) tiles.push_back(ToJson({x, y}));
        }
    }
    return tiles;
}

// The place of a tower in the list is the index by which strokes and the player's moves name it.
// The angle comes from the view's animation, the rest from the logic, so the two can be compared
// while a tower moves.
Json TowerJson(const TowerView* view) {
    const Tower& tower = *view->logicTower();
    return Json::Object{{"stand", ToJson(tower.standPosition)},
                        {"height", tower.height},
                        {"state", Name(tower.state)},
                        {"direction", ToJson(tower.currentRestDirection)},
                        {"initial", ToJson(tower.inititalRestDirection)},
                        {"angle", Number(view->restAnimation.currentAngle())}};
}

Json ButtonJson(const Probe::Button& button) {
    return Json::Object{{"name", button.name}, {"at", ToJson(button.at)}};
}

Json LabelJson(const Probe::Label& label) {
    // The box is written as left, top, width and height, since Probe has already turned the label
    // to count from the top.
    const Rect& ink = label.ink;
    return Json::Object{
        {"text", label.text},
        {"box", Json::Array{Number(ink.min.x), Number(ink.min.y), Number(ink.width()), Number(ink.height())}},
        {"fits", label.fits},
        {"missingGlyphs", label.missingGlyphs}};
}

}  // namespace

// What does not exist until the game has loaded is null before.
Json StateJson(const std::vector<std::string>& errors) {
    const bool isLoaded = SharedData::isGameLoaded;
    // Null until the game has loaded, so the entries below test this pointer before they use it.
    const UIController* const ui = isLoaded ? UIController::instance : nullptr;
    // Before loading, the screen is the name of None and the shop is false, while the flow, popup
    // and skin are null. The errors are handed in by the caller, because taking them from the
    // driver empties its list.
    return Json::Object{
        {"loaded", isLoaded},
        {"screen", Name(ui ? ui->state() : UIController::State::None)},
        {"flow", isLoaded ? Name(GameplayStateFlow::instance->state()) : Json()},
        {"popup", ui && ui->atPopup() ? Name(ui->popupsController().popupType()) : Json()},
        {"shop", ui && ui->atSkinShop()},
        {"busy", Probe::IsBusy()},
        {"mode", Name(SharedData::currentLevel.gameMode)},
        {"level", SharedData::currentLevel.levelNum},
        {"subLevel", SharedData::currentLevel.subLevelIndex},
        {"hints", SharedData::totalSkips()},
        {"crystals", SharedData::crystalsTotal()},
        {"movesLeft", SharedData::movesLeft},
        {"language", Name(Locale::language())},
        {"skin", isLoaded ? Name(SkinController::instance->currentSkin().id) : Json()},
        {"view", Name(SharedData::cameraViewType)},
        {"tiles", Tiles()},
        {"towers", List(Probe::Towers(), TowerJson)},
        {"buttons", List(Probe::Buttons(), ButtonJson)},
        {"texts", List(Probe::Labels(), LabelJson)},
        {"errors", Json::Array(errors.begin(), errors.end())},
    };
}

// Serves cells as well as pixels: the cell 3, 4 comes out as [3,4], without decimals.
Json ToJson(Vec2 point) {
    return Json::Array{Number(point.x), Number(point.y)};
}

}  // namespace lumbrel
