// The marks on the levels bar: a dot for a level, a star for the bonus level.
#pragma once

#include "lib/anim/anim.h"
#include "ui/levels_bar/bar_element.h"

namespace lumbrel {

class Image;

// What dots and the star have in common.
class LevelMark : public BarElement {
public:
    struct Parts {
        Image& emptyDot;
        Image& filledDot;
        Image& waveDot;
    };

    explicit LevelMark(const Parts& parts) : parts_(parts) {}

    void SetFilled() { ShowLook(true); }
    void SetEmpty() { ShowLook(false); }

    // The mark fills, and sends out a wave.
    Anim EmptyToFilledAnim();

protected:
    const Parts parts_;

private:
    void ShowLook(bool isFilled);
};

class LevelStar final : public LevelMark {
public:
    using LevelMark::LevelMark;
};

class LevelDot final : public LevelMark {
public:
    static constexpr float SmallScale = 0.9f;
    static constexpr float SmallAlpha = 0.6f;

    using LevelMark::LevelMark;

    float alpha() const;
    void setAlpha(float alpha);

    void SetBig() { SetSize(1, 1); }
    void SetSmall() { SetSize(SmallScale, SmallAlpha); }

    // The caller sets its duration.
    Anim SmallToBigAnim();

private:
    void SetSize(float scale, float alpha);
};

}  // namespace lumbrel
