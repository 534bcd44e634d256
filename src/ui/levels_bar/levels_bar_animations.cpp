// The animations that LevelsBarController hands out.
#include "core/shared_data.h"
#include "lib/anim/anims.h"
#include "ui/hud/moves_bar.h"
#include "ui/layout/mirroring.h"
#include "ui/levels_bar/levels_bar_controller.h"
#include "ui/levels_bar/levels_bar_view.h"

namespace lumbrel {
namespace {

using View = LevelsBarView;

constexpr float kSlideOutDistance = 400;
constexpr float kSlideInDistance = 300;
// The filled mark is left to be seen before the bar moves on.
constexpr float kPauseBeforeShift = 0.3f;
constexpr float kShiftTime = 0.53f;

// Moves one property of the view from where it is when the tween starts.
template <auto read, auto write>
Anim Tween(View& view, float endValue) {
    return Anims::FloatTween([&view] { return (view.*read)(); }, endValue,
                             [&view](float value) { (view.*write)(value); });
}

constexpr auto BarAlpha = Tween<&View::alpha, &View::setAlpha>;
constexpr auto SubBarAlpha = Tween<&View::subBarAlpha, &View::setSubBarAlpha>;
constexpr auto SecondDotX = Tween<&View::secondDotX, &View::setSecondDotX>;
constexpr auto ThirdDotX = Tween<&View::thirdDotX, &View::setThirdDotX>;
constexpr auto StarX = Tween<&View::starX, &View::setStarX>;
constexpr auto AvatarX = Tween<&View::avatarX, &View::setAvatarX>;

// Counts from the current level: 0 asks about that level itself, 1 about the one after it. With
// the current level at 7 and the bonus level at 8, only 1 gives true. Without a next bonus level
// the answer is false.
bool IsBonusLevelIn(int levels) {
    return SharedData::nextBonusLevel
           && SharedData::nextBonusLevel->levelNum == SharedData::currentLevel.levelNum + levels;
}

// The row of dots can move on by one. Otherwise the whole bar is changed.
bool CanShiftDots() {
    const ModeProgress& current = SharedData::currentLevel;
    return (current.gameMode == GameMode::Normal || current.gameMode == GameMode::Hard)
           && SharedData::previousSubLevel && SharedData::previousSubLevel->nextLevel() == current
           && !IsBonusLevelIn(0);
}

// The alpha is read when the animation gets to this step, not when it is built, as Reset may have
// changed it by then.
Anim IfShown(const View& view, const Anim& animation) {
    return Anims::If([&view] { return view.alpha() != 0; }, animation);
}

}  // namespace

Anim LevelsBarController::LevelCompleteAnim(float duration) {
    return IfShown(view_, Anims::Dynamic([this, duration] {
                       view_.SetSubBarProgress(SharedData::totalSubLevelsInLevel - 1, 1, false);
                       const Anim fill =
                           IsBonusLevelIn(1) ? view_.MakeStarFilledAnim() : view_.MakeSecondDotFilledAnim();
                       // The second dot's x serves the star too: when the next level is the bonus
                       // one, that dot is laid out at the far end, where the star stands. The flag
                       // raised here is lowered by each branch of NextLevelAnim, not by this
                       // animation.
                       return fill * AvatarX(view_, view_.secondDotX()).SetDuration(duration)
                              * SetAnimationPlayingAnim(true);
                   }));
}

Anim LevelsBarController::NextLevelAnim(const Trigger& startBoardShowingTrigger) {
    // Neither shift raises the playing flag. Both count on LevelCompleteAnim having raised it, or
    // Update would go on writing the sub-bar's progress under them.
    const Anim shift =
        Anims::If([] { return IsBonusLevelIn(1); }, NextBonusLevelAnim(), NextNormalLevelAnim());
    return IfShown(view_,
                   Anims::If(CanShiftDots, shift, ChangeWholeBarAnim(startBoardShowingTrigger, 0.5f, 0.7f)));
}

Anim LevelsBarController::ChangeWholeBarAnim(const Trigger& startBoardShowingTrigger, float hidingDuration,
                                             float showingDuration) {
    // Captures the trigger by value, since the reference may no longer be valid when this runs.
    const Anim change = Anims::Dynamic([=, this] {
        return SharedData::isMovesMode()
                   ? FadeWholeBarAnim(startBoardShowingTrigger, hidingDuration, showingDuration)
                   : SlideWholeBarAnim(startBoardShowingTrigger, hidingDuration, showingDuration);
    });
    return SetAnimationPlayingAnim(true) + change + SetAnimationPlayingAnim(false);
}

Anim LevelsBarController::NewSubLevelAnim() {
    return Anims::Dynamic([this] {
        if (isAnimationPlaying_) return Anims::Empty();
        if (!SharedData::isMovesMode()) {
            return AvatarX(view_, view_.GetSubLevelX(SharedData::currentLevel.subLevelIndex))
                .SetDuration(0.5f);
        }
        // Off while the old content fades out. It comes on again at alpha 0, where Reset refills
        // the bar unseen.
        movesBar_.updateMoves = false;
        const Anim refill = Anims::Call([this] {
            movesBar_.updateMoves = true;
            movesBar_.Reset();
        });
        return movesBar_.AlphaAnim(0).SetDuration(0.2f) + refill + movesBar_.AlphaAnim(1).SetDuration(0.3f);
    });
}

Anim LevelsBarController::SetAnimationPlayingAnim(bool isPlaying) {
    return Anims::Call([this, isPlaying] { isAnimationPlaying_ = isPlaying; });
}

Anim LevelsBarController::FadeWholeBarAnim(const Trigger& trigger, float hidingDuration,
                                           float showingDuration) {
    const auto fadeTo = [this](float alpha) { return BarAlpha(view_, alpha) * movesBar_.AlphaAnim(alpha); };
    // Reset sets both alphas to 1 for the Moves mode, so the second fadeTo(0), which has no
    // duration, hides them again before the fade in.
    return fadeTo(0).SetDuration(hidingDuration).SetEase(Easing::CubicIn) + Anims::Until(trigger)
           + Anims::Call([this] { Reset(); }) + fadeTo(0)
           + fadeTo(1).SetDuration(showingDuration).SetEase(Easing::QuadraticOut);
}

// Past a mode's last bonus level, Reset hides the bar, and it stays hidden.
Anim LevelsBarController::SlideWholeBarAnim(const Trigger& trigger, float hidingDuration,
                                            float showingDuration) {
    // Taken before the first slide, as a later reading would include its offset. With 0 here and a
    // ReadingDirection() of 1, the bar goes to -400, jumps to 300 and comes back to 0.
    const float homeX = view_.object().localPosition().x;
    const auto slideTo = [&](float offset, float alpha) {
        return Anims::LocalX(view_, homeX + offset * ReadingDirection()) * BarAlpha(view_, alpha);
    };
    // The first slide leaves the alpha at 0, so IfShown lets the bar in only if Reset has set it
    // to 1.
    return slideTo(-kSlideOutDistance, 0).SetDuration(hidingDuration).SetEase(Easing::CubicIn)
           + Anims::Until(trigger) + Anims::Call([this] { Reset(); })
           + IfShown(view_, slideTo(kSlideInDistance, 0)
                                + slideTo(0, 1).SetDuration(showingDuration).SetEase(Easing::QuadraticOut));
}

Anim LevelsBarController::NextBonusLevelAnim() {
    const Anim slideToStart = (StarX(view_, 0) * SecondDotX(view_, 0) * AvatarX(view_, 0)).SetDuration(0.6f);
    // Arrives at the layout that ShowComplexView gives a bonus level: no dots, the star at 0 and a
    // sub-bar over the full width. The sub-bar's alpha is 0 at this point, so its jump in width
    // isn't seen.
    const Anim spanWholeBar = Anims::Call([this] {
        view_.setTotalSegments(0);
        view_.setSubBarPositionDotIndex(0);
        view_.SetDotsViewImmidiately();
        view_.setTotalSubLevels(1);
        view_.setSecondDotX(view_.width());
        isAnimationPlaying_ = false;
    });
    return Anims::Pause(kPauseBeforeShift) + slideToStart * SubBarAlpha(view_, 0).SetDuration(0.3f)
           + spanWholeBar + SubBarAlpha(view_, 1).SetDuration(0.5f);
}

Anim LevelsBarController::NextNormalLevelAnim() {
    // The dots from 2 on must stop following dot 1, which is about to slide away. In the other
    // mode each step would overwrite the third dot's x.
    const Anim begin = Anims::Call([this] {
        view_.dotsMode = View::DotsMode::ThirdDotRelative;
        nextLevelTotalSubLevels_ = SharedData::nextTotalSubLevelsInLevel;
    });
    // Dot 2 takes over from dot 1 without a visible jump. With dot 1 at 0 and dot 2 at 300, the
    // sub-bar at index 1 runs from 0 to 300; after the removal, index 0 gives the same span.
    const Anim comeToRest = Anims::Call([this] {
        view_.dotsMode = View::DotsMode::SecondDotRelative;
        view_.RemoveSecondDot();
        view_.setSubBarPositionDotIndex(0);
        view_.SetDotsViewImmidiately();
        isAnimationPlaying_ = false;
    });
    // ShiftDotsAnim reads some of its starting values as plain numbers, so Dynamic puts off
    // building it until the pause and begin are over.
    return Anims::Pause(kPauseBeforeShift) + begin
           + Anims::Dynamic([this] { return ShiftDotsAnim(); }) * MoveSubBarOnAnim(kShiftTime) + comeToRest;
}

// Dot 1 carries the avatar to the start of the bar, and the others follow.
Anim LevelsBarController::ShiftDotsAnim() {
    const float newWidth = GetBarWidth(view_.totalSegments() - 1);
    const Anim secondDot = Anims::FloatTween(view_.secondDotX(), 0, [this](float x) {
        view_.setSecondDotX(x);
        view_.setAvatarX(x);
    });
    const Anim farEnd = Anims::FloatTween(view_.width(), newWidth, [this](float width) {
        view_.setWidth(width);
        view_.setStarX(width);
    });
    // Ends where ShowComplexView puts the second dot when there is one dot fewer. From 2 dots, 1
    // remains and the sub-bar runs to the far end; from 3, dot 2 stops at 300.
    const Anim thirdDot = ThirdDotX(view_, view_.totalSegments() == 2 ? newWidth : SubBarWidth);
    return (secondDot * farEnd * thirdDot).SetDuration(kShiftTime).SetEase(Easing::QuadraticOut);
}

// The full sub-bar fades with dot 0, and comes back empty after dot 1.
Anim LevelsBarController::MoveSubBarOnAnim(float duration) {
    const float half = duration / 2;
    // Dot 0 gets its alpha back in SetDotsViewImmidiately, once dot 1 has reached the same x.
    const Anim fadeOut = Anims::FloatTween([this] { return view_.subBarAlpha(); }, 0,
                                           [this](float alpha) {
                                               view_.setSubBarAlpha(alpha);
                                               view_.setFirstDotAlpha(alpha);
                                           });
    // Runs between the two halves, at alpha 0, so the sub-bar is emptied and moved to dot 1
    // unseen.
    const Anim moveOn = Anims::Call([this] {
        view_.setSubBarPositionDotIndex(1);
        view_.setTotalSubLevels(nextLevelTotalSubLevels_);
        view_.SetSubBarProgress(0, 0, false);
    });
    return fadeOut.SetDuration(half) + moveOn
           + SubBarAlpha(view_, 1).SetDuration(half)
                 * Anims::Dynamic([this, half] { return view_.MakeThirdDotBiggerAnim(half); });
}

}  // namespace lumbrel
