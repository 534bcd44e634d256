// The game service's pop-up notice: a slip that slides in from the edge when an achievement is earned.
// A first sign-in can bring dozens at once, so one notice names the first and counts the others.
#pragma once

#include <functional>

#include "engine/math/rect.h"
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

    // What the game shows to read along the top of the screen at present, in screen pixels: as wide as it may
    // be, and down as far as it shows. A notice at the top goes beside it where it fits there, else below it.
    std::function<Rect()> takenAtTop = [] { return Rect{}; };

private:
    void Update() override;
    void Enqueue(std::string_view id);
    // At the edge, as far in as `presence_` says.
    void Place();

    const LocalGameServices& service_;
    const Dresser dress_;
    AnimPlayer showing_;
    float presence_ = 0;  // 0 out of sight, 1 in its place
    const AchievementGoal* firstWaiting_ = nullptr;
    int othersWaiting_ = 0;
};

}  // namespace lumbrel
