// The game service's pop-up notice: a slip that slides in from the edge when an achievement is earned.
// A first sign-in can bring dozens at once, so one notice names the first and counts the others.
#pragma once

#include <functional>

#include "engine/scene/rect_transform.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class LocalGameServices;
struct AchievementGoal;
struct ProfileEntry;

// Its object is the card. It takes no presses.
class AchievementNotice final : public Component {
public:
    using Dresser = std::function<void(RectTransform& card, const ProfileEntry& entry, int others)>;

    AchievementNotice(LocalGameServices& service, Dresser dress);

    // How far down from the top of the screen, in pixels, the game shows something to read at present. A
    // notice at the top keeps below it.
    std::function<float()> takenAtTop = [] { return 0.0f; };

private:
    void Update() override;
    void Enqueue(std::string_view id);
    void Place(float presence);
    // In the units of the notice's parent, down from the parent's top.
    float TakenBelowParentsTop() const;

    const LocalGameServices& service_;
    const Dresser dress_;
    AnimPlayer showing_;
    float presence_ = 0;
    const AchievementGoal* firstWaiting_ = nullptr;
    int othersWaiting_ = 0;
};

}  // namespace lumbrel
