/*
 * Turns the shared state into calls on the view. Reset picks a simple, a complex or a hidden bar
 * by game mode, then places it, while Update feeds in the progress. Init has to come first, as it
 * creates the dots that Reset lays out.
 */
#include "ui/levels_bar/levels_bar_controller.h"

#include "core/shared_data.h"
#include "ui/hud/moves_bar.h"
#include "ui/layout/mirroring.h"
#include "ui/levels_bar/levels_bar_view.h"

namespace lumbrel {

float LevelsBarController::GetBarWidth(int dots) {
    return Lerp(OneSegmentWidth, TenSegmentsWidth, InverseLerp(1, 10, dots));
}

void LevelsBarController::Init() {
    view_.Init();
}

void LevelsBarController::Reset() {
    const GameMode mode = SharedData::currentLevel.gameMode;
    movesBar_.setIsVisible(mode == GameMode::Moves);
    if (mode == GameMode::Moves) {
        ShowSimpleView();
    } else if ((mode == GameMode::Normal || mode == GameMode::Hard) && SharedData::nextBonusLevel) {
        ShowComplexView();
    } else {
        view_.setAlpha(0);
    }
    PlaceBar();
}

void LevelsBarController::Update() {
    // While an animation plays, it alone sets the progress.
    if (!isAnimationPlaying_) {
        view_.SetSubBarProgress(SharedData::currentLevel.subLevelIndex, SharedData::subLevelRestPercent,
                                true);
    }
    MirrorForLanguage(view_.object());
    // The place at the side depends on the language and the parent's width, which may change
    // between two resets.
    if (SharedData::isMovesMode()) PlaceBar();
}

void LevelsBarController::ShowComplexView() {
    // From level 7 to bonus level 10 there are 3 dots, at 0, 300 and 505, with the star at 710.
    const int dots = SharedData::nextBonusLevel->levelNum - SharedData::currentLevel.levelNum;
    view_.setTotalSegments(dots);
    view_.setWidth(GetBarWidth(dots));
    view_.setStarIsVisisble(true);
    view_.setAvatarIsVisible(true);
    view_.setAlpha(1);

    const bool isAtBonusLevel = dots == 0;
    view_.setStarX(isAtBonusLevel ? 0 : view_.width());
    if (isAtBonusLevel) {
        view_.SetStarFilled();
    } else {
        view_.SetStartEmpty();
    }
    view_.setFirstDotAlpha(isAtBonusLevel ? 0 : 1);
    view_.setSecondDotX(dots < 2 ? view_.width() : SubBarWidth);
    ShowSubLevels();
}

void LevelsBarController::ShowSimpleView() {
    view_.setAlpha(1);
    view_.setTotalSegments(2);
    // 6 sub-levels lie halfway between 2 and 10, which gives a width of 505.
    view_.setWidth(
        Lerp(SimpleWidth, TenSegmentsWidth, InverseLerp(2, 10, SharedData::totalSubLevelsInLevel)));
    view_.setFirstDotAlpha(1);
    view_.setSecondDotX(view_.width());
    ShowSubLevels();

    view_.setStarX(view_.width());
    view_.setAvatarIsVisible(false);
    view_.setStarIsVisisble(false);
    movesBar_.setAlpha(1);
    movesBar_.Reset();
}

void LevelsBarController::ShowSubLevels() {
    view_.setTotalSubLevels(SharedData::totalSubLevelsInLevel);
    view_.SetDotsViewImmidiately();
    view_.SetSubBarProgress(SharedData::currentLevel.subLevelIndex, 0, false);
    // Comes last, since the target depends on the count, the layout and the progress set before
    // it.
    view_.setAvatarX(view_.subBarTargetProgressX());
}

void LevelsBarController::PlaceBar() {
    RectTransform& bar = view_.rectTransform();
    const bool isAtSide = SharedData::isMovesMode();
    // In a parent 1080 wide, this is 60, or 1020 for a right-aligned language.
    const float sideX =
        Locale::isRightAlignLanguage() ? bar.parentRect()->width() - kMovesModeIndent : kMovesModeIndent;
    bar.setPivot(isAtSide ? Anchor::TopLeft : Anchor::Top);
    bar.setAnchoredPosition({isAtSide ? sideX : 0, bar.anchoredPosition().y});
}

}  // namespace lumbrel
