#include "services/screens/achievement_notice.h"

#include <algorithm>
#include <utility>

#include "core/shared_data.h"
#include "engine/os/screen.h"
#include "engine/ui/canvas.h"
#include "lib/anim/anims.h"
#include "services/game_service/achievement_goals.h"
#include "services/screens/profile_entries.h"

namespace lumbrel {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kStaySeconds = 2.2f;
constexpr float kSlideDistance = 80;
constexpr float kEdgeMargin = 10;

}  // namespace

AchievementNotice::AchievementNotice(LocalGameServices& service, Dresser dress)
    : service_(service), dress_(std::move(dress)) {
    const auto slide = [this, &group = object().Add<CanvasGroup>(0.0f)](float from, float to) {
        return Anims::FloatTween(from, to,
                                 [this, &group](float presence) {
                                     group.alpha = presence;
                                     Place(presence);
                                 })
            .SetDuration(kSlideSeconds);
    };
    showing_.Add(slide(0, 1) + Anims::Pause(kStaySeconds) + slide(1, 0).SetEase(Easing::CubicIn)
                 + Anims::Call([this] { object().DestroyChildren(); }));
    Listen(service.onAchievementUnlocked, [this](std::string_view id) { Enqueue(id); });
}

void AchievementNotice::Enqueue(std::string_view id) {
    for (const AchievementGoal& goal : AchievementGoal::All()) {
        if (Name(goal.id) != id) continue;
        if (firstWaiting_) {
            ++othersWaiting_;
        } else {
            firstWaiting_ = &goal;
        }
    }
}

void AchievementNotice::Update() {
    EngineAnimPlayer::Update(showing_);
    // What it keeps clear of may come or go while it shows.
    if (showing_.isPlaying()) Place(presence_);
    if (showing_.isPlaying() || !firstWaiting_ || !SharedData::isGameLoaded) return;
    dress_(rectTransform(), ProfileEntry::Of(*std::exchange(firstWaiting_, nullptr), service_.profile()),
           std::exchange(othersWaiting_, 0));
    showing_.Play();
}

void AchievementNotice::Place(float presence) {
    presence_ = presence;
    const float inwards = Lerp(-kSlideDistance, kEdgeMargin, presence);
    if (service_.noticeEdge() == GameServicesSdk::NoticeEdge::Top) {
        rectTransform().Pin(Anchor::Top, {0, -inwards - TakenBelowParentsTop()});
    } else {
        rectTransform().Pin(Anchor::Bottom, {0, inwards});
    }
}

float AchievementNotice::TakenBelowParentsTop() const {
    const RectTransform& parent = *rectTransform().parentRect();
    const Rect room = parent.worldRect();
    const float pixels = takenAtTop() - (static_cast<float>(Screen::size().y) - room.max.y);
    return room.height() > 0 ? std::max(pixels, 0.0f) * parent.height() / room.height() : 0;
}

}  // namespace lumbrel
