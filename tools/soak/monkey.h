// A player with two fingers and no plan. Its gestures overlap each other and whatever the game is doing.
#pragma once

#include <array>

#include "driver/driver.h"
#include "driver/probe.h"
#include "driver/stroke.h"
#include "engine/math/random.h"

namespace lumbrel {

class Monkey {
public:
    Monkey(Driver& driver, Random& random) : driver_(driver), random_(random) {}

    // Plays for a few seconds in one temper, at one frame rate, and leaves no finger down.
    void PlayASpell();

    float frameRate() const { return frameRate_; }

private:
    struct Gesture {
        Stroke stroke;
        int delay;       // frames before the press
        int moveFrames;  // then along the stroke
        int holdFrames;  // then still, before the release
        int frame = 0;
    };

    struct Action;
    static const Action kActions[];

    void Act(int temper);
    void Step();
    void Advance(int finger);
    void Touch(const Stroke& stroke, float moveTime, float holdTime, float delay = 0);
    void PullTower(int tower, Vec2i direction);
    Vec2 AnyPoint();

    void MakeSolversMove();
    void FlickTower();
    void TapButton();
    void TapButtonsTogether();
    void HaveAFit();
    void Pounce();
    void TapHint();
    void TapAnywhere();
    void SwipeAnywhere();
    void TurnBoard();
    void PressBack();
    void Resize();
    void LeaveAndReturn();
    void SwitchNetwork();
    void DrawFrame();

    Driver& driver_;
    Random& random_;
    float frameRate_ = Driver::kFrameRate;
    std::array<std::optional<Gesture>, 2> fingers_;

    // A fit of pouncing on buttons: the seconds until it ends, and until it begins.
    float fitTime_ = 0;
    float patience_ = 0;
    std::vector<Probe::Button> seenButtons_;

    // A context takes seconds to set up, so most monkeys never draw.
    const bool draws_ = random_.Chance(0.15f);
};

}  // namespace lumbrel
