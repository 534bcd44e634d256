// Changes the mode without leaving play: the old board slides out and the new one slides in.
#pragma once

#include "core/game_mode.h"
#include "lib/anim/anim_player.h"
#include "puzzle/view/board/board_position.h"

namespace lumbrel {

class BoardView;

class ChangeModeBoardAnimation final : public Component {
public:
    ChangeModeBoardAnimation(BoardPosition& boardPosition, BoardView& boardView);

    void ChangeGameMode(GameMode gameMode, BoardPosition::ShowingType showingType);

private:
    void Update() override;

    BoardPosition& boardPosition_;
    AnimPlayer player_;
};

}  // namespace lumbrel
