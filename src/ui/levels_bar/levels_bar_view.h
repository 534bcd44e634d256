// The objects of the levels bar, and the rules that lay them out. Dot 0 stands at x 0, the far end at
// `width`.
#pragma once

#include <optional>

#include "ui/levels_bar/avatar.h"
#include "ui/levels_bar/level_dot.h"
#include "ui/levels_bar/sub_bar.h"

namespace lumbrel {

class LevelsBarView final : public Component {
public:
    // The dot from which the further ones spread evenly to the far end. The second, at rest.
    enum class DotsMode { SecondDotRelative, ThirdDotRelative };

    struct Parts {
        Template<LevelDot> levelDotTemplate;
        LevelStar& star;
        SubBar& subBar;
        Avatar& avatar;
        SceneObject& mainContainer;
        CanvasGroup& canvasGroup;
    };

    explicit LevelsBarView(Parts parts) : parts_(std::move(parts)) {}

    void Init();

    // 0 hides the bar.
    float alpha() const { return parts_.canvasGroup.alpha; }
    void setAlpha(float alpha) { parts_.canvasGroup.alpha = alpha; }

    // ---- Layout. The setters lay out what depends on them.

    DotsMode dotsMode = DotsMode::SecondDotRelative;

    float width() const { return width_; }
    void setWidth(float width);
    float secondDotX() const { return secondDotX_; }
    void setSecondDotX(float x);
    float thirdDotX() const { return thirdDotX_; }
    void setThirdDotX(float x);
    // The dot at which the sub-bar starts: 0 or 1.
    int subBarPositionDotIndex() const { return subBarPositionDotIndex_; }
    void setSubBarPositionDotIndex(int index);

    void UpdateDotsPositions();
    void UpdateSubBar();

    // ---- Dots

    int totalSegments() const { return dots_->activeCount(); }
    void setTotalSegments(int count);
    const LevelDot& dot(int index) const { return (*dots_)[index]; }
    float dotsDistance() const;
    float firstDotAlpha() const { return dot(0).alpha(); }
    void setFirstDotAlpha(float alpha) { dots_->first().setAlpha(alpha); }

    // The first filled, the second empty, the others small.
    void SetDotsViewImmidiately();
    void RemoveSecondDot();
    Anim MakeSecondDotFilledAnim() { return (*dots_)[1].EmptyToFilledAnim(); }
    Anim MakeThirdDotBiggerAnim(float duration) { return (*dots_)[2].SmallToBigAnim().SetDuration(duration); }

    // ---- The sub-bar

    const SubBar& subBar() const { return parts_.subBar; }
    int totalSubLevels() const { return subBar().totalSegments(); }
    void setTotalSubLevels(int count) { parts_.subBar.setTotalSegments(count); }
    float subBarAlpha() const { return subBar().alpha(); }
    void setSubBarAlpha(float alpha) { parts_.subBar.setAlpha(alpha); }
    float subBarTargetProgressX() const { return subBar().targetProgressPosition(); }
    float subBarCurrentProgressX() const { return subBar().currentProgressPosition(); }
    float GetSubLevelX(int subLevel) const { return subBar().GetSubLevelX(subLevel); }
    void SetSubBarProgress(int currentSubLevel, float subLevelProgress, bool tween) {
        parts_.subBar.SetProgress(currentSubLevel, subLevelProgress, tween);
    }

    // ---- The star

    float starX() const { return parts_.star.x(); }
    void setStarX(float x) { parts_.star.setX(x); }
    bool starIsVisisble() const { return parts_.star.object().active(); }
    void setStarIsVisisble(bool isVisible) { parts_.star.object().setActive(isVisible); }
    void SetStarFilled() { parts_.star.SetFilled(); }
    void SetStartEmpty() { parts_.star.SetEmpty(); }
    Anim MakeStarFilledAnim() { return parts_.star.EmptyToFilledAnim(); }

    // ---- The avatar

    float avatarX() const { return parts_.avatar.x(); }
    void setAvatarX(float x) { parts_.avatar.setX(x); }
    float avatarScale() const { return parts_.avatar.scale(); }
    void setAvatarScale(float scale) { parts_.avatar.setScale(scale); }
    bool avatarIsVisible() const { return parts_.avatar.visible(); }
    void setAvatarIsVisible(bool isVisible) { parts_.avatar.setVisible(isVisible); }

private:
    void LayOut();

    const Parts parts_;
    std::optional<SceneObjectsPool<LevelDot>> dots_;
    float width_ = 0;
    float secondDotX_ = 0;
    float thirdDotX_ = 0;
    int subBarPositionDotIndex_ = 0;
};

}  // namespace lumbrel
