// The state machine of screen transitions: each command plays one named animation on one player.
#pragma once

#include "core/game_mode.h"
#include "engine/scene/component.h"
#include "flow/transitions/gameplay_popup_anim.h"
#include "flow/transitions/gameplay_skins_shop_animation.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class MainMenuToGameplayAnim;

// Accepts the screen commands and holds the state they lead to. A command changes the state at
// once, so a caller that needs the screen to have settled must ask isPlaying as well.
class MainAnimations final : public Component {
public:
    LUMBREL_NESTED_ENUM(State, int, None, Gameplay, GameplayPopup, MainMenu, MainMenuPopup,
                        GameplaySkinsShop);
    LUMBREL_NESTED_ENUM(Command, int, ShowGameplay, ShowMainMenu, ShowPopup, HidePopup, ShowSkinsShop,
                        HideSkinsShop);

    // The popup and shop animations are held by value, but the way into play is a reference, which
    // lets ShowGameplay set its mode although the parts are const.
    struct Parts {
        GameplayPopupAnim gameplayPopupAnim;
        MainMenuToGameplayAnim& mainMenuToGameplayAnim;
        GameplaySkinsShopAnimation gameplaySkinsShopAnim;
    };

    explicit MainAnimations(const Parts& parts) : parts_(parts) {}

    // Call it before the first command that has an animation.
    void Init();

    State state() const { return state_; }
    bool isPlaying() const { return mainPlayer_.isPlaying(); }
    // Between the main menu and play, either way.
    bool isPlayingSceneChanging() const;

    void ShowGameplay(GameMode gameMode);
    void ShowMainMenu() { Apply(Command::ShowMainMenu); }
    void ShowPopup() { Apply(Command::ShowPopup); }
    void HidePopup() { Apply(Command::HidePopup); }
    void ShowSkinsShop() { Apply(Command::ShowSkinsShop); }
    void HideSkinsShop() { Apply(Command::HideSkinsShop); }

private:
    void Update() override;
    void Apply(Command command);

    const Parts parts_;
    // It leaves None by ShowGameplay or ShowMainMenu, and no transition leads back.
    State state_ = State::None;
    AnimPlayer mainPlayer_;
};

}  // namespace lumbrel
