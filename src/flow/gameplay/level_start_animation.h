// Makes a newly set-up board playable and fades it in.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class BoardView;

class LevelStartAnimation final : public Component {
public:
    explicit LevelStartAnimation(BoardView& boardView);

    void Play(bool withOpacity);
    // Playable and opaque at once; a running fade is not stopped.
    void GotoEnd();
    void Stop() { player_.Stop(); }

private:
    void Update() override;
    void EnableBoard();

    BoardView& boardView_;
    AnimPlayer player_;
};

}  // namespace lumbrel
