/*
 * Turns screen commands into animations by means of a table. Init stores the animations under
 * their names, and Apply looks up the row for the current state and command, plays or queues that
 * row's animation, and moves on to the new state without waiting for it to end. The state
 * therefore tells where the screen is heading, and the player tells whether it is still on the
 * way.
 */
#include "flow/transitions/main_animations.h"

#include "engine/os/log.h"
#include "flow/transitions/main_menu_popup_anim.h"
#include "flow/transitions/main_menu_to_gameplay_anim.h"

namespace lumbrel {
namespace {

using State = MainAnimations::State;
using Command = MainAnimations::Command;

// These names tie the table to the player: one that a row uses must also be added in Init.
constexpr const char* ShowPopupMainMenuId = "ShowPopupMainMenu";
constexpr const char* HidePopupMainMenuId = "HidePopupMainMenu";
constexpr const char* ShowPopupGameplayId = "ShowPopupGameplay";
constexpr const char* HidePopupGameplayId = "HidePopupGameplay";
constexpr const char* MainMenuToGameplayId = "MainMenuToGameplay";
constexpr const char* GameMenuToMainMenuId = "GameMenuToMainMenu";
constexpr const char* ShowSkinsShopGameplayId = "ShowSkinsShopGameplay";
constexpr const char* HideSkinsShopGameplayId = "HideSkinsShopGameplay";

// How a transition treats an animation that is already running. Openings wait their turn, while
// closing something or leaving play for the menu cuts in.
enum class Timing {
    Silent,     // there is no animation
    Queued,     // after the running animation
    CutIn,      // in place of it
    Immediate,  // in place of it, and to its end at once
};

// A row that gives only the first three values changes the state and plays nothing.
struct Transition {
    State from;
    Command command;
    State to;
    const char* animation = nullptr;
    Timing timing = Timing::Silent;
};

// clang-format off
constexpr Transition kTransitions[] = {
    {State::None,              Command::ShowGameplay,  State::Gameplay,          MainMenuToGameplayId,    Timing::Immediate},
    {State::None,              Command::ShowMainMenu,  State::MainMenu},
    {State::MainMenu,          Command::ShowGameplay,  State::Gameplay,          MainMenuToGameplayId,    Timing::Queued},
    {State::GameplayPopup,     Command::ShowMainMenu,  State::MainMenu,          GameMenuToMainMenuId,    Timing::CutIn},
    {State::Gameplay,          Command::ShowPopup,     State::GameplayPopup,     ShowPopupGameplayId,     Timing::Queued},
    {State::GameplayPopup,     Command::HidePopup,     State::Gameplay,          HidePopupGameplayId,     Timing::CutIn},
    {State::MainMenu,          Command::ShowPopup,     State::MainMenuPopup,     ShowPopupMainMenuId,     Timing::Queued},
    {State::MainMenuPopup,     Command::HidePopup,     State::MainMenu,          HidePopupMainMenuId,     Timing::CutIn},
    {State::Gameplay,          Command::ShowSkinsShop, State::GameplaySkinsShop, ShowSkinsShopGameplayId, Timing::Queued},
    {State::GameplaySkinsShop, Command::HideSkinsShop, State::Gameplay,          HideSkinsShopGameplayId, Timing::CutIn},
    {State::GameplayPopup,     Command::ShowPopup,     State::GameplayPopup},
    {State::MainMenuPopup,     Command::ShowPopup,     State::MainMenuPopup},
    // The game menu closes after its button has already led to the main menu.
    {State::MainMenu,          Command::HidePopup,     State::MainMenu},
};
// clang-format on

}  // namespace

// Each animation is built once here and replayed later, so whatever differs between showings, such
// as the game mode, has to be read while it runs.
void MainAnimations::Init() {
    mainPlayer_.Add(ShowPopupMainMenuId, MainMenuPopupAnim::GetShowAnim());
    mainPlayer_.Add(HidePopupMainMenuId, MainMenuPopupAnim::GetHideAnim());
    mainPlayer_.Add(ShowPopupGameplayId, parts_.gameplayPopupAnim.GetShowAnim());
    mainPlayer_.Add(HidePopupGameplayId, parts_.gameplayPopupAnim.GetHideAnim());
    mainPlayer_.Add(MainMenuToGameplayId, parts_.mainMenuToGameplayAnim.ShowGameplayAnim());
    mainPlayer_.Add(GameMenuToMainMenuId, parts_.mainMenuToGameplayAnim.ShowMainMenuAnim());
    mainPlayer_.Add(ShowSkinsShopGameplayId, parts_.gameplaySkinsShopAnim.GetShowAnim());
    mainPlayer_.Add(HideSkinsShopGameplayId, parts_.gameplaySkinsShopAnim.GetHideAnim());
}

bool MainAnimations::isPlayingSceneChanging() const {
    const std::string& name = mainPlayer_.currentAnimName();
    // The name counts only while something is playing.
    return isPlaying() && (name == MainMenuToGameplayId || name == GameMenuToMainMenuId);
}

void MainAnimations::ShowGameplay(GameMode gameMode) {
    // Set before the command, since the opening may run to its end inside Apply.
    parts_.mainMenuToGameplayAnim.gameMode = gameMode;
    Apply(Command::ShowGameplay);
}

void MainAnimations::Update() {
    EngineAnimPlayer::Update(mainPlayer_);
}

void MainAnimations::Apply(Command command) {
    // A pair of state and command stands in the table once at most, so the first match is the only
    // one.
    const auto row = std::ranges::find_if(
        kTransitions, [&](const Transition& t) { return t.from == state_ && t.command == command; });
    // A pair without a row, such as HidePopup during Gameplay, is logged and leaves both the state
    // and the player as they were.
    if (row == std::end(kTransitions)) return Log::Error("Main animations state error: {}", Name(command));

    if (row->timing == Timing::Queued) {
        // The state may be ahead of the screen: a popup asked for while play is still opening
        // finds the state Gameplay, and its animation waits for the opening to end.
        mainPlayer_.PlayOrAddToQueue(row->animation);
    } else if (row->timing != Timing::Silent) {
        // A waiting "show" belongs to the state being left; played afterwards, it would never be undone.
        // What it waits for belongs to an earlier change, which this animation would leave half done.
        if (mainPlayer_.hasQueue()) mainPlayer_.GotoEndAndStop();
        // If that popup is closed again while it still waits, the opening jumps to its end, the
        // waiting show is dropped, and the hide plays from there.
        mainPlayer_.ClearQueue();
        mainPlayer_.Play(row->animation);
        // This is for going straight into play from None, where there is no menu on the screen to
        // move away from.
        if (row->timing == Timing::Immediate) mainPlayer_.GotoEndAndStop();
    }
    // Set last, so steps that run inside the calls above still see the state being left.
    state_ = row->to;
}

}  // namespace lumbrel
