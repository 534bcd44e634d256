// The bar in the top panel that shows the way from the current level to the next bonus level, or in the Moves
// mode the sub-levels of the current one. It hands out its animations for the level's ending to play.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "lib/anim/anim.h"

namespace lumbrel {

class LevelsBarView;
class MovesBar;

class LevelsBarController final : public Component {
public:
    static constexpr float SimpleWidth = 300;
    static constexpr float OneSegmentWidth = 710;
    static constexpr float TenSegmentsWidth = 710;
    static constexpr float SubBarWidth = 300;
    // From the side that the language is read from.
    static constexpr float kMovesModeIndent = 60;

    // Turns true when the new board starts to appear.
    using Trigger = std::function<bool()>;

    // The view's rectangle is anchored to both sides of its parent, so that its pivot picks where it is
    // measured from.
    LevelsBarController(LevelsBarView& view, MovesBar& movesBar) : view_(view), movesBar_(movesBar) {}

    void Init();

    // Rebuilds the bar from the shared state, without animation.
    void Reset();

    // An animation owns the bar.
    bool isAnimationPlaying() const { return isAnimationPlaying_; }

    // The next dot, or the star, fills and the avatar moves to it.
    Anim LevelCompleteAnim(float duration);
    // To start while the shared state still holds the completed level.
    Anim NextLevelAnim(const Trigger& startBoardShowingTrigger);
    Anim ChangeWholeBarAnim(const Trigger& startBoardShowingTrigger, float hidingDuration,
                            float showingDuration);
    Anim NewSubLevelAnim();

private:
    static float GetBarWidth(int dots);

    void Update() override;

    void ShowComplexView();
    void ShowSimpleView();
    void ShowSubLevels();
    void PlaceBar();

    Anim SetAnimationPlayingAnim(bool isPlaying);
    Anim FadeWholeBarAnim(const Trigger& trigger, float hidingDuration, float showingDuration);
    Anim SlideWholeBarAnim(const Trigger& trigger, float hidingDuration, float showingDuration);
    Anim NextBonusLevelAnim();
    Anim NextNormalLevelAnim();
    Anim ShiftDotsAnim();
    Anim MoveSubBarOnAnim(float duration);

    LevelsBarView& view_;
    MovesBar& movesBar_;
    bool isAnimationPlaying_ = false;
    int nextLevelTotalSubLevels_ = 0;
};

}  // namespace lumbrel
