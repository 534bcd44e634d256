/*
 * Keeps a few positions and derives the places of the dots and the sub-bar from them. Setters of a
 * position or the width lay out both again, while a change of the dot count places the dots alone.
 * Init must run before them, as it makes the pool.
 */
#include "ui/levels_bar/levels_bar_view.h"

namespace lumbrel {

void LevelsBarView::Init() {
    constexpr int kPooledDots = 10;
    dots_.emplace(kPooledDots, parts_.levelDotTemplate, parts_.mainContainer);
    parts_.subBar.Init();
}

void LevelsBarView::setWidth(float width) {
    width_ = width;
    rectTransform().setSize({width, rectTransform().height()});
    LayOut();
}

void LevelsBarView::setSecondDotX(float x) {
    secondDotX_ = x;
    LayOut();
}

void LevelsBarView::setThirdDotX(float x) {
    thirdDotX_ = x;
    LayOut();
}

void LevelsBarView::setSubBarPositionDotIndex(int index) {
    subBarPositionDotIndex_ = index;
    LayOut();
}

void LevelsBarView::UpdateDotsPositions() {
    (*dots_)[0].setX(0);
    (*dots_)[1].setX(secondDotX_);
    const float distance = dotsDistance();
    // At rest the third dot's x is derived; in the other mode it is an input that setThirdDotX
    // drives.
    if (dotsMode == DotsMode::SecondDotRelative) thirdDotX_ = secondDotX_ + distance;
    for (int i = 2; i < totalSegments(); ++i) (*dots_)[i].setX(thirdDotX_ + (i - 2) * distance);
}

void LevelsBarView::UpdateSubBar() {
    const bool isAtFirstDot = subBarPositionDotIndex_ == 0;
    parts_.subBar.setX(isAtFirstDot ? 0 : secondDotX_);
    parts_.subBar.setWidth(isAtFirstDot ? secondDotX_ : thirdDotX_ - secondDotX_);
    parts_.subBar.UpdateSegmentsPositions();
}

void LevelsBarView::setTotalSegments(int count) {
    dots_->setActiveCount(count);
    UpdateDotsPositions();
}

float LevelsBarView::dotsDistance() const {
    const bool isFromSecond = dotsMode == DotsMode::SecondDotRelative;
    const int gaps = totalSegments() - (isFromSecond ? 1 : 2);
    // With a width of 710, 3 dots and the second at 300, 2 gaps share 410, so each is 205. Without
    // a gap, 0 avoids the division.
    return gaps > 0 ? (width_ - (isFromSecond ? secondDotX_ : thirdDotX_)) / gaps : 0;
}

void LevelsBarView::SetDotsViewImmidiately() {
    (*dots_)[0].SetFilled();
    (*dots_)[0].SetBig();
    (*dots_)[1].SetEmpty();
    (*dots_)[1].SetBig();
    for (int i = 2; i < totalSegments(); ++i) {
        (*dots_)[i].SetEmpty();
        (*dots_)[i].SetSmall();
    }
}

void LevelsBarView::RemoveSecondDot() {
    dots_->Deactivate((*dots_)[1]);
    setSecondDotX(thirdDotX_);
}

void LevelsBarView::LayOut() {
    // Goes first, because it may change the thirdDotX_ from which the sub-bar takes its width.
    UpdateDotsPositions();
    UpdateSubBar();
}

}  // namespace lumbrel
