#include "services/screens/achievement_notice.h"

#include <algorithm>
#include <utility>

#include "core/shared_data.h"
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
// Beside the title it keeps the margins of the buttons in the other corners.
constexpr float kCornerMargin = 28;

}  // namespace

AchievementNotice::AchievementNotice(LocalGameServices& service, Dresser dress)
    : service_(service), dress_(std::move(dress)) {
    const auto slide = [this, &group = object().Add<CanvasGroup>(0.0f)](float from, float to) {
        return Anims::FloatTween(from, to,
                                 [this, &group](float presence) { group.alpha = presence_ = presence; })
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
    // Every frame, since what it keeps clear of may come or go while it shows.
    if (showing_.isPlaying()) Place();
    if (showing_.isPlaying() || !firstWaiting_ || !SharedData::isGameLoaded) return;
    dress_(rectTransform(), ProfileEntry::Of(*std::exchange(firstWaiting_, nullptr), service_.profile()),
           std::exchange(othersWaiting_, 0));
    showing_.Play();
}

void AchievementNotice::Place() {
    const auto inwards = [this](float margin) { return Lerp(-kSlideDistance, margin, presence_); };
    RectTransform& notice = rectTransform();
    if (service_.noticeEdge() == GameServicesSdk::NoticeEdge::Bottom) {
        notice.Pin(Anchor::Bottom, {0, inwards(kEdgeMargin)});
        return;
    }

    const RectTransform& parent = *notice.parentRect();
    const Rect room = parent.worldRect();
    if (room.height() <= 0) return;
    const float unitsPerPixel = parent.height() / room.height();
    const Rect taken = takenAtTop();
    // A wide screen leaves room beside the title, where the notice covers neither it nor the board.
    const float roomBeside = (taken.min.x - room.min.x) * unitsPerPixel;
    if (taken.width() > 0 && roomBeside >= notice.worldRect().width() * unitsPerPixel + 2 * kCornerMargin) {
        notice.Pin(Anchor::TopLeft, {kCornerMargin, -inwards(kCornerMargin)});
    } else {
        const float below = taken.height() > 0 ? std::max(room.max.y - taken.min.y, 0.0f) * unitsPerPixel : 0;
        notice.Pin(Anchor::Top, {0, -inwards(kEdgeMargin) - below});
    }
}

}  // namespace lumbrel
