// What the hand does and the lines say on each tutorial board. The scripts watch the board every frame.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class TowerView;
class TutorialTexts;
class TutorialTowerLayingAnimation;

class TutorialScript : public Component {
public:
    TutorialScript(TutorialTowerLayingAnimation& towerLayingAnimation, TutorialTexts& texts)
        : hand_(towerLayingAnimation), texts_(texts) {}

    virtual void StartTutorial() = 0;
    virtual void StopTutorial() = 0;

protected:
    TutorialTowerLayingAnimation& hand_;
    TutorialTexts& texts_;
    bool isActive_ = false;  // the hand is this script's to move
};

// Lay a tower down.
class SubLevel0Tutorial final : public TutorialScript {
public:
    using TutorialScript::TutorialScript;
    void StartTutorial() override;
    void StopTutorial() override;

private:
    void Update() override;
};

// Lay two.
class SubLevel1Tutorial final : public TutorialScript {
public:
    using TutorialScript::TutorialScript;
    void StartTutorial() override;
    void StopTutorial() override;

private:
    void Update() override;
    void PointAtNextTower(float pause);
};

// The order matters. No hand: the player works it out.
class SubLevel2Tutorial final : public TutorialScript {
public:
    using TutorialScript::TutorialScript;
    void StartTutorial() override;
    void StopTutorial() override;
};

// The red tower falls the wrong way by itself, and must be stood up again.
class SubLevel3Tutorial final : public TutorialScript {
public:
    static constexpr Vec2i MistakeTowerDirection{-1, 0};

    SubLevel3Tutorial(TutorialTowerLayingAnimation& towerLayingAnimation, TutorialTexts& texts);
    void StartTutorial() override;
    void StopTutorial() override;

private:
    void Update() override;

    AnimPlayer mistakePlayer_;
    Handle<TowerView> redTower_;
    bool textMessageShown_ = false;
};

// The Raise mode: the blue tower lies over the red one's foot, so it goes first.
class RaiseTutorial final : public TutorialScript {
public:
    using TutorialScript::TutorialScript;
    void StartTutorial() override;
    void StopTutorial() override;

private:
    void Update() override;

    Handle<TowerView> currentTower_;
};

}  // namespace lumbrel
