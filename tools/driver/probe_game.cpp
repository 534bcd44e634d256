/*
 * Answers questions about the game in progress from its own singletons, and changes nothing. Those
 * singletons are used only once the game is known to have loaded, or behind a raycast that found a
 * tower. Points are turned over on the way in and out, as the engine counts from the bottom and
 * callers from the top.
 */
#include "core/shared_data.h"
#include "driver/driver.h"
#include "driver/probe.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "flow/gameplay/level_complete_animation.h"
#include "flow/startup/loading_screen.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/towers/tower_view.h"
#include "ui/popups/popups_controller.h"
#include "ui/ui_controller.h"

namespace lumbrel::Probe {

bool IsBusy() {
    // This must stay first, as the lines below dereference instances without a check.
    if (!SharedData::isGameLoaded || AssetsLoader::isShown()) return true;

    using State = GameplayStateFlow::State;
    const State flow = GameplayStateFlow::instance->state();
    const UIController& ui = *UIController::instance;
    // Its last steps run after the flow is playing again.
    const auto& completion = *GameplayStateFlow::instance->object().Get<LevelCompleteAnimation>();
    // The flow and the towers count only in plain gameplay. Behind an open popup or in the shop
    // they may be in another state for as long as the player likes, and a wait for quiet would
    // never end.
    return completion.isPlaying() || ui.isMainAnimationPlaying() || ui.popupsController().atAnimation()
           || (ui.atPlainGameplay() && (flow != State::Playing || !BoardView::instance->areAllTowersIdle()));
}

std::vector<const TowerView*> Towers() {
    std::vector<const TowerView*> towers;
    if (!SharedData::isGameLoaded) return towers;
    for (const Handle<TowerView>& tower : BoardView::instance->towers) {
        if (tower) towers.push_back(tower.get());
    }
    return towers;
}

std::optional<Vec2> Project(Vec3 boardPoint) {
    if (!SharedData::isGameLoaded) return std::nullopt;
    const Vec3 world = BoardView::instance->towersContainer.TransformPoint(boardPoint);
    return FlipY(Camera::main()->WorldToScreenPoint(world));
}

std::optional<int> PickTower(Vec2 point) {
    if (!EventSystem::enabled()) return std::nullopt;
    // The ray stops at what lies in front, so a tower behind another one or behind a button is not
    // found at that point.
    const Handle<SceneObject> hit = EventSystem::Raycast(FlipY(point)).object;
    const TowerView* const tower = hit ? hit->GetInParents<TowerView>() : nullptr;
    if (!tower || !tower->input.isRunning()) return std::nullopt;
    return tower->logicTower()->index;
}

}  // namespace lumbrel::Probe
