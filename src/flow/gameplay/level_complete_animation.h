// Stages the end of a sub-level and of a level: the figure's motion, and the interface around it. It calls
// the flow back twice: once when the next board is to be loaded, and once when that board may be played.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "flow/gameplay/figure_motions.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class BoardScale;
class LevelsBarController;
class ModeAndLevel;
class UIElementsVisibleController;

class LevelCompleteAnimation final : public Component {
public:
    using TowersAnimState = FigureMotions::TowersAnimState;
    using Callback = std::function<void()>;

    struct Parts {
        FigureMotions::Parts board;
        BoardScale& boardScale;
        LevelsBarController& levelsBar;
        ModeAndLevel& modeAndLevel;
        UIElementsVisibleController& elementsVisible;
    };

    explicit LevelCompleteAnimation(const Parts& parts);

    bool isPlaying() const;

    void PlaySubLevelCompleteAnimation(Callback nextLevelCallback, Callback onAnimationComplete);
    void PlayLevelCompleteAnimation(Callback nextLevelCallback, Callback onAnimationComplete);

    // Runs what is playing to its end within this call, callbacks included.
    void GotoEnd();
    void Stop();

private:
    void Update() override;

    // In the order in which they advance: the interface sees a motion's signal in the next frame.
    std::array<AnimPlayer*, 6> players();
    bool isFinalePlaying() const;

    void PrepareBoard(Callback nextLevelCallback, Callback onAnimationComplete);
    void LoadNextBoard();
    void ReportPlayable();

    Anim MakeSubLevelCompleteAnimation();
    Anim MakeLevelCompleteUIAnimation();
    Anim MakeRaiseLevelCompleteUIAnimation();
    Anim MakeBoardReturn(float delay);
    Anim MakeFinale(const Anim& motion);
    Anim FadeTiles();
    Anim UpdateTitleOnTrigger();

    const Parts parts_;
    FigureMotions motions_;
    Callback nextLevelCallback_;
    Callback onAnimationComplete_;
    // The next level is loaded and its board has begun to appear.
    bool boardStartShowingTrigger_ = false;

    AnimPlayer levelCompleteUIPlayer_;
    AnimPlayer levelRaiseCompleteUIPlayer_;
    AnimPlayer oneLayerFinalPlayer_;
    AnimPlayer multiLayerFinalPlayer_;
    AnimPlayer subLevelPlayer_;
    AnimPlayer raiseModeFinalPlayer_;
};

}  // namespace lumbrel
