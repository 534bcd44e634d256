#include "services/screens/achievement_notice.h"

#include "core/shared_data.h"
#include "engine/ui/canvas.h"
#include "lib/anim/anims.h"
#include "services/achievement_goals.h"
#include "services/screens/profile_entries.h"

namespace lumbrel {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kStaySeconds = 2.2f;
constexpr float kSlideDistance = 120;
constexpr float kEdgeMargin = 24;

// A first sign-in can bring dozens at once. The achievements screen has them all.
constexpr std::size_t kMostWaiting = 3;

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
        if (Name(goal.id) == id && waiting_.size() < kMostWaiting) waiting_.push_back(&goal);
    }
}

void AchievementNotice::Update() {
    EngineAnimPlayer::Update(showing_);
    if (showing_.isPlaying() || waiting_.empty() || !SharedData::isGameLoaded) return;
    dress_(rectTransform(), ProfileEntry::Of(*waiting_.front(), service_.profile()));
    waiting_.pop_front();
    showing_.Play();
}

void AchievementNotice::Place(float presence) {
    const float inwards = Lerp(-kSlideDistance, kEdgeMargin, presence);
    if (service_.noticeEdge() == GameServicesSdk::NoticeEdge::Top) {
        rectTransform().Pin(Anchor::Top, {0, -inwards});
    } else {
        rectTransform().Pin(Anchor::Bottom, {0, inwards});
    }
}

}  // namespace lumbrel
