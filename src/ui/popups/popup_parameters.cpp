/*
 * Gathers the content of one popup step by step. The Builder's setters return the builder, so they
 * chain, while the methods that add a button return the new record, so that the caller can adjust
 * it at once. The ready-made buttons go through the first AddButton and then change a few fields.
 */
#include "ui/popups/popup_parameters.h"

namespace lumbrel {

using Builder = PopupParameters::Builder;
using Button = PopupParameters::Button;

Button& Button::SetAttentionSignId(AttentionController::ElementId place) {
    attentionSignId = place;
    return *this;
}

Button& Button::SetAsBackButton() {
    isBackButton = true;
    return *this;
}

Builder& Builder::SetMainText(std::string text) {
    parameters_.mainText = std::move(text);
    return *this;
}

Builder& Builder::DontHideTopPanel() {
    parameters_.hideTopPanel = false;
    return *this;
}

Builder& Builder::SetSmallSize() {
    parameters_.smallSize = true;
    return *this;
}

Builder& Builder::BigSpaceFromFirstButton() {
    parameters_.bigSpaceFromFirstButton = true;
    return *this;
}

Builder& Builder::HideBoard() {
    parameters_.hideBoard = true;
    return *this;
}

Builder& Builder::SetHorizontalButtons() {
    parameters_.horizontalButtons = true;
    return *this;
}

Button& Builder::AddButton(std::string text, ButtonSprite sprite, Color color, Action action) {
    // The index is worked out before the record is inserted, so the first button gets 0 and the
    // second 1. It must match the place in the vector, because it picks the slot in the pool.
    // Adding can move the vector's storage, which is what ends the life of an earlier reference.
    return parameters_.buttons.emplace_back(Button{.index = static_cast<int>(parameters_.buttons.size()),
                                                   .text = std::move(text),
                                                   .sprite = sprite,
                                                   .color = color,
                                                   .action = std::move(action)});
}

Button& Builder::AddButton(std::string text, ButtonSprite sprite, std::uint32_t rgbColor, Action action) {
    return AddButton(std::move(text), sprite, Color::Hex(rgbColor), std::move(action));
}

Button& Builder::AddBackButton(Action action) {
    return AddBackButton("[Button_Back]", ButtonSprite::Back, std::move(action));
}

Button& Builder::AddBackButton(std::string text, ButtonSprite sprite, Action action) {
    return AddButton(std::move(text), sprite, Button::BackColor, std::move(action)).SetAsBackButton();
}

Button& Builder::AddContinueButton(Action action) {
    // Marked as the back button as well, so in a popup with this one answer the back key does the
    // same as a tap.
    return AddButton("[Button_Continue]", ButtonSprite::Yes, Button::YesColor, std::move(action))
        .SetAsBackButton();
}

Button& Builder::AddNoButton(Action action, bool isMainColor) {
    // No is also the back button and Yes is not, so the back key declines a question. The flag
    // changes the colour only; sprite and sound stay those of a No.
    Button& no = AddButton("[Button_No]", ButtonSprite::Cancel,
                           isMainColor ? Button::YesColor : Button::NoColor, std::move(action));
    no.soundType = SoundType::gui_button_tap_no;
    return no.SetAsBackButton();
}

Button& Builder::AddYesButton(Action action, bool isMainColor) {
    Button& yes = AddButton("[Button_Yes]", ButtonSprite::Yes,
                            isMainColor ? Button::YesColor : Button::NoColor, std::move(action));
    // Highlighted by default, whatever the colour; a caller that does not want this clears it on
    // the returned record.
    yes.isHighlighted = true;
    yes.soundType = SoundType::gui_button_tap_yes;
    return yes;
}

}  // namespace lumbrel
