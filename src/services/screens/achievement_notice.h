// The game service's pop-up notice: a slip that slides in from the edge when an achievement is earned.
// A first sign-in can bring dozens at once, so one notice names the first and counts the others.
#pragma once

#include <functional>
#include <vector>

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

    // What a notice at the top keeps clear of. Rectangles are in screen pixels, measures in the units of the
    // notice's parent.
    struct Surroundings {
        // What shows along the top to be read or pressed: it is never covered. While there is any, the notice
        // goes below it, or into the top left corner where that is free and the title shows.
        std::vector<Rect> taken;
        bool showsTitle = false;
        // What it leaves in sight where the screen gives a choice: the tops of the towers.
        std::vector<Rect> spared;
        // From the screen's edges in the corner: the buttons' own.
        float cornerMargin = 0;
        // Its size as the shape of the screen wants it. In the corner it may shrink to 1 to fit.
        float scale = 1;
    };

    AchievementNotice(LocalGameServices& service, Dresser dress);

    // Asked each frame while it shows.
    std::function<Surroundings()> surroundings = [] { return Surroundings{}; };

private:
    void Update() override;
    // After everything that it keeps clear of has moved, shown or faded in this frame.
    void LateUpdate() override;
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
