/*
 * Fails the trial when the game breaks one of its rules. A Referee hooks itself to the driver's
 * frames and checks the logged errors, the progress and the towers against their views. The checks
 * of a settled screen hold only when nothing is moving, so the caller must let the game settle
 * first. They go by what is open, such as a popup, the skin shop or the menu, to tell which
 * buttons must be within reach. The record belongs to the caller, so progress can be compared
 * across several Referees.
 */
#include "soak/referee.h"

#include <algorithm>

#include "core/global_config.h"
#include "core/shared_data.h"
#include "driver/probe.h"
#include "engine/input/event_system.h"
#include "engine/os/frame_clock.h"
#include "engine/os/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "flow/gameplay/gameplay_view_controller.h"
#include "puzzle/view/board/board_position.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/view/board/board_tiles.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/board/final_figure_controller.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/visuals/visual_assets.h"
#include "services/ads/game_ads.h"
#include "services/screens/overlay.h"
#include "soak/trial.h"
#include "ui/popups/popups_controller.h"
#include "ui/ui_controller.h"
#include "ui/widgets/ui_color.h"

namespace lumbrel {
namespace {

// The one error that is no fault of the game's.
constexpr std::string_view kNoAdvertError = "MoPub Rewarded: Load failed";
constexpr float kFaded = 0.1f;
constexpr int kFramesBetweenPoseChecks = 16;
// Pixels. In a smaller window buttons may overlap or miss the grid of pixels.
constexpr int kSmallestUsableSide = 300;

// Walks the whole scene at each call. The pointers are good only while those objects live, and
// callers that take front() rely on at least one being there.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (const SceneObject* root : Scene::roots())
        root->ForEachInTree<T>([&](T& one) { found.push_back(&one); });
    return found;
}

// ---- At any moment

void CheckPoses(const SceneObject& object) {
    if (!object.active()) return;
    // One test covers all the parts, because a NaN or an infinity in any of them spoils the whole
    // sum.
    const Vec3 sum = object.localPosition() + object.localScale();
    const Quat rotation = object.localRotation();
    Expect(std::isfinite(sum.x + sum.y + sum.z + glm::dot(rotation, rotation)), "{} has no pose",
           object.name);
    for (const SceneObject* child : object.children()) CheckPoses(*child);
}

void CheckBoard(const BoardView& view) {
    const Board& board = *view.board();
    // Has to hold before the views are looked up by tower index below.
    Expect(view.towers.size() == board.towers.size(), "{} views show {} towers", view.towers.size(),
           board.towers.size());

    for (const TowerPtr& tower : board.towers) {
        const bool lies = tower->state == TowerState::Rest;
        // lies counts as 0 or 1 here. A standing tower covers its own cell, a lying one only the
        // cells beyond it: height 3 at (2, 2) towards (1, 0) covers (3, 2), (4, 2) and (5, 2).
        for (int step = lies; step <= (lies ? tower->height : 0); ++step) {
            const Vec2i cell = tower->standPosition + tower->currentRestDirection * step;
            Expect(board.grid.IsTile(cell), "tower {} is over a hole", tower->index);
            Expect(board.GetTowerAtPoint(cell) == tower.get(), "tower {} is inside another", tower->index);
        }

        const TowerView& shown = *view.towers[tower->index];
        const TowerViewAnimation& motion = shown.restAnimation;
        Expect(shown.logicTower() == tower, "view {} shows a tower of another board", tower->index);
        // Amid a motion the angle need not match either state.
        if (!motion.isIdle()) continue;
        Expect(
            motion.currentAngle() == (lies ? TowerViewAnimation::RestAngle : TowerViewAnimation::StandAngle)
                && (!lies || motion.currentFallingDirection == tower->currentRestDirection),
            "tower {} does not show its state", tower->index);
    }
}

// ---- Once settled

class Reach {
public:
    // Goes by the start of the name, so "Banner." stands for the banner of any mode.
    bool Has(std::string_view name) const {
        return std::ranges::any_of(buttons_,
                                   [&](const auto& button) { return button.name.starts_with(name); });
    }

    // Works both ways: a button that is there when it is not due fails too.
    void Check(std::string_view name, bool isDue) const {
        Expect(Has(name) == isDue, "{} is {} reach", name, isDue ? "out of" : "within");
    }

private:
    // Taken once, so the checks of one Reach see the same screen. After a step a new Reach is
    // needed.
    const std::vector<Probe::Button> buttons_ = Probe::Buttons();
};

bool ShowsLevelNumber() {
    const std::string number = std::to_string(SharedData::currentLevel.levelNum);
    return std::ranges::any_of(Probe::Labels(), [&](const Probe::Label& label) {
        return label.text.find(number) != std::string::npos;
    });
}

void CheckBoardIsPlayable() {
    const BoardView& board = *BoardView::instance;
    const BoardScale& scale = *BoardScale::instance;
    Expect(board.isRunning() && scale.isRunning(), "the board is switched off");
    Expect(board.isVisibile() && board.opacity() == 1 && board.boardTiles.opacity == 1,
           "the board has an opacity of {}, its tiles of {}", board.opacity(), board.boardTiles.opacity);
    // w is the cosine of half the angle, so 0.9999 allows about 1.6 degrees. Its sign is dropped
    // because a quaternion and its negative are the same rotation.
    Expect(
        std::abs(board.object().localPosition().y) < 0.1f
            && std::abs(board.object().localRotation().w) > 0.9999f
            && std::abs(board.object().GetInParents<BoardPosition>()->deltaYBetweenGameplayAndCurrent()) < 2,
        "the board is out of its place");
    Expect(BoardRotation::instance->mode == BoardRotation::Mode::Input
               && !BoardRotation::instance->input.onDrag() && !scale.presentationMode,
           "the board cannot be turned");
    Expect(!board.IsWon() && !board.IsLost(), "the board is decided, and play goes on");
    for (const TowerView* tower : Probe::Towers()) Expect(tower->input.isRunning(), "a tower takes no input");

    // The figure must have as many layers as the index of the sub-level in play: none at 0, two at
    // 2.
    const int layers = FindAll<FinalFigureController>().front()->numLayers;
    Expect(layers == SharedData::currentLevel.subLevelIndex, "the figure has {} layers", layers);
    // FindAll counts the tower views of the whole scene, so those left over from an earlier board
    // make the sizes differ. With layers in the figure the sizes are not compared.
    Expect(layers > 0 || FindAll<TowerView>().size() == board.towers.size(),
           "towers of another board remain");
}

void CheckTheme(bool isAtMenu) {
    const VisualSetSO* const due = isAtMenu ? &FindAll<VisualAssets>().front()->mainMenuVisualSet
                                            : FindAll<GameplayViewController>().front()->currentVisualSet();
    Expect(FindAll<UIColor>().front()->visualSet() == due, "the interface has the colours of another screen");
}

void CheckHud(const Reach& reach) {
    const bool isTutorial = SharedData::isTutorial();
    reach.Check("GameMenuButton", true);
    reach.Check("UndoButton", !isTutorial && BoardView::instance->canUndo());
    reach.Check("SkinsButton", !isTutorial && !SharedData::isBonusLevel());
    reach.Check("HintButton", !isTutorial && GameAds::inited() && !SharedData::isMovesMode());
    Expect(isTutorial || ShowsLevelNumber(), "the level's number does not show");
}

}  // namespace

// The connection's callback holds this, so a Referee has to stay where it was built.
Referee::Referee(Driver& driver, Record& record)
    : driver_(driver), record_(record), connection_(driver.onFrame.Connect([this] { CheckFrame(); })) {}

void Referee::CheckFrame() {
    for (const std::string& error : driver_.TakeErrors())
        Expect(error.starts_with(kNoAdvertError), "the game logged \"{}\"", error);
    if (FrameClock::frameCount() % kFramesBetweenPoseChecks == 1) {
        ShowSignOfLife();
        for (const SceneObject* root : Scene::roots()) CheckPoses(*root);
    }
    // The checks below use instances that cannot be counted on before the game is loaded.
    if (!SharedData::isGameLoaded) return;

    CheckProgress();
    // During that animation the views are not held to the board.
    if (GameplayStateFlow::instance->state() != GameplayStateFlow::State::SubLevelEndgingAnimation)
        CheckBoard(*BoardView::instance);
}

void Referee::CheckProgress() {
    for (const GameMode mode : GlobalConfig::MainMenuModes) {
        Expect(SharedData::progress[mode] >= record_.progress[mode], "the progress in {} went back",
               Name(mode));
    }
    const std::array counters{SharedData::crystalsIncome, SharedData::skipsIncome, SharedData::skipsExpense};
    // Each total is compared with its own last value: 5, 3, 2 may follow 5, 2, 2, but 5, 1, 2 may
    // not.
    Expect(std::ranges::equal(counters, record_.counters, std::greater_equal()),
           "a lifetime total went back");
    Expect(SharedData::totalSkips() >= 0, "the player owes hints");
    // Comes after the checks, so that a value which went back is not recorded as the new mark.
    record_ = {SharedData::progress, counters};
}

bool Referee::IsOverlayShown() {
    return std::ranges::any_of(FindAll<Overlay>(), &Overlay::isRunning);
}

void Referee::CheckSettledScreen() {
    const UIController& ui = *UIController::instance;
    const bool isAtMenu = ui.state() == UIController::State::MainMenu;
    Expect(EventSystem::enabled(), "no press is taken");
    Expect(ui.atPopup() || ui.atSkinShop() || ui.popupsController().requestCount() == 0,
           "a popup waits for nothing");
    if (ui.atPlainGameplay()) CheckBoardIsPlayable();
    CheckTheme(isAtMenu);
    Expect(!isAtMenu || !ui.atPopup() || ui.popupsController().popupType() != PopupType::MovesLost,
           "the moves ran out in the main menu");
    if (!SharedData::isTutorial()) {
        Scene::Find("TutorialTexts")->ForEachInTree<Text>([](const Text& line) {
            Expect(!line.isRunning() || line.alpha() < kFaded, "the tutorial still says \"{}\"", line.text());
        });
    }

    // An overlay or a tiny window can keep buttons out of reach, so the rest would prove nothing.
    if (std::min(Screen::width(), Screen::height()) < kSmallestUsableSide || IsOverlayShown()) return;
    const Reach reach;
    reach.Check("ShopContinue", ui.atSkinShop());
    reach.Check("Banner.", isAtMenu && !ui.atPopup());
    // The bracket is how the names of popup buttons begin, as in [Button_Restart]. PleaseWait must
    // show none.
    reach.Check("[", ui.atPopup() && ui.popupsController().popupType() != PopupType::PleaseWait);
    ui.atPlainGameplay() ? CheckHud(reach) : reach.Check("GameMenuButton", false);
}

}  // namespace lumbrel
