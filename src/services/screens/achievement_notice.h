// The game service's pop-up notice: a card that slides in from the edge when an achievement is earned.
#pragma once

#include <deque>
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
    using Dresser = std::function<void(RectTransform& card, const ProfileEntry& entry)>;

    AchievementNotice(LocalGameServices& service, Dresser dress);

private:
    void Update() override;
    void Enqueue(std::string_view id);
    void Place(float presence);

    const LocalGameServices& service_;
    const Dresser dress_;
    AnimPlayer showing_;
    std::deque<const AchievementGoal*> waiting_;
};

}  // namespace lumbrel
