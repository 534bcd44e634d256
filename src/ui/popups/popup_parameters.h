// What one popup says and offers: its text, its buttons and how they are laid out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/sound/sound_type.h"
#include "engine/math/color.h"
#include "ui/popups/popup_type.h"
#include "ui/widgets/attention_controller.h"

namespace lumbrel {

struct PopupParameters {
    // A switch's picture for off follows its picture for on.
    LUMBREL_NESTED_ENUM(ButtonSprite, int, None, Empty, Cancel, Back, Yes, Menu = 6, Options, GooglePlayGames,
                        GameCenter, HowToPlay = 13, Hint, Restart, Credits, Language, Notifications,
                        NotificationsOff, Sound = 21, SoundOff, Music, Vibration, VibrationOff, TrashBin,
                        Achievements, AchievementsIOS, Leaderboards, LeaderboardsIOS, LogOut, OptOut, Privacy,
                        TermOfUse, More);

    static constexpr ButtonSprite SwitchSprite(ButtonSprite whenOn, bool isOn) {
        return static_cast<ButtonSprite>(static_cast<int>(whenOn) + (isOn ? 0 : 1));
    }

    using Action = std::function<void()>;

    struct Button {
        static constexpr Color YesColor = Color::Hex(0x4FB779);
        static constexpr Color NoColor = Color::Hex(0xE24B33);
        static constexpr Color BackColor = Color::Hex(0x0096EA);

        PopupButtonId id = PopupButtonId::Undefined;
        int index = 0;
        std::string text;  // with its keys unresolved
        ButtonSprite sprite = ButtonSprite::None;
        Color color;
        Action action;
        bool isBackButton = false;
        bool isHighlighted = false;
        bool offCircleVisible = false;
        SoundType soundType = SoundType::gui_button_tap_normal;
        AttentionController::ElementId attentionSignId = AttentionController::ElementId::None;

        Button& SetAttentionSignId(AttentionController::ElementId place);
        Button& SetAsBackButton();
    };

    class Builder;

    PopupType type = PopupType::Undefined;
    std::string mainText;
    // From the bottom up, or from the left when they stand side by side.
    std::vector<Button> buttons;
    bool horizontalButtons = false;
    bool bigSpaceFromFirstButton = false;
    bool hideTopPanel = true;
    bool hideBoard = false;
    bool smallSize = false;
};

class PopupParameters::Builder {
public:
    Builder& SetMainText(std::string text);
    Builder& DontHideTopPanel();
    Builder& SetSmallSize();
    Builder& BigSpaceFromFirstButton();
    Builder& HideBoard();
    Builder& SetHorizontalButtons();

    // The record that these return is good until the next is added.
    Button& AddButton(std::string text, ButtonSprite sprite, Color color, Action action);
    Button& AddButton(std::string text, ButtonSprite sprite, std::uint32_t rgbColor, Action action);
    Button& AddBackButton(Action action);
    Button& AddBackButton(std::string text, ButtonSprite sprite, Action action);
    Button& AddContinueButton(Action action);
    // The main colour marks the answer that is safe to give.
    Button& AddNoButton(Action action, bool isMainColor);
    Button& AddYesButton(Action action, bool isMainColor);

    PopupParameters Build() const { return parameters_; }

private:
    PopupParameters parameters_;
};

}  // namespace lumbrel
