#include "services/screens/achievement_notice.h"

#include <algorithm>
#include <iterator>
#include <optional>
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
// Between it and what it keeps clear of at its side.
constexpr float kGap = 16;

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

// A place for the notice: its box on the screen, and its scale.
struct Spot {
    Rect box;
    float scale;
};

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
    if (showing_.isPlaying() || !firstWaiting_ || !SharedData::isGameLoaded) return;
    dress_(rectTransform(), ProfileEntry::Of(*std::exchange(firstWaiting_, nullptr), service_.profile()),
           std::exchange(othersWaiting_, 0));
    showing_.Play();
}

void AchievementNotice::LateUpdate() {
    // Every frame, since the screen under it may change while it shows.
    if (showing_.isPlaying()) Place();
}

void AchievementNotice::Place() {
    RectTransform& notice = rectTransform();
    const Surroundings around = surroundings();
    if (service_.noticeEdge() == GameServicesSdk::NoticeEdge::Bottom) {
        notice.setLocalScale(Vec3(around.scale));
        notice.Pin(Anchor::Bottom, {0, Lerp(-kSlideDistance, kEdgeMargin, presence_)});
        return;
    }

    const RectTransform& parent = *notice.parentRect();
    const Rect room = parent.worldRect();
    if (room.height() <= 0) return;
    const float pixelsPerUnit = room.height() / parent.height();
    const auto boxAt = [&](Vec2 topLeft, float scale) {
        const Vec2 size = notice.rect().size() * scale * pixelsPerUnit;
        return Rect{{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
    };
    const auto isFree = [&](const Rect& box) {
        return box.min.x >= room.min.x && box.max.x <= room.max.x
               && std::ranges::none_of(around.taken, [&](const Rect& r) { return r.Overlaps(box); });
    };

    const auto covered = [&](const Spot& spot) {
        float area = 0;
        for (const Rect& r : around.spared) area += OverlapArea(r, spot.box);
        return area;
    };

    // In order of preference. With nothing along the top, it keeps to the middle of the top edge, unless a
    // tower's top is there and a corner spares them all, at its size or shrunk to 1. Where none does, it
    // stays in the middle rather than go from corner to corner after what covers least as the board moves.
    std::vector<Spot> spots;
    const float gap = kGap * pixelsPerUnit;
    const float corner = around.cornerMargin * pixelsPerUnit;
    if (around.taken.empty()) {
        const float width = notice.width() * around.scale * pixelsPerUnit;
        spots.push_back(
            {boxAt({room.center().x - width / 2, room.max.y - kEdgeMargin * pixelsPerUnit}, around.scale),
             around.scale});
        for (const float scale : {around.scale, 1.0f}) {
            const float cornerWidth = notice.width() * scale * pixelsPerUnit;
            for (const float left : {room.min.x + corner, room.max.x - corner - cornerWidth}) {
                const Spot inTheCorner{boxAt({left, room.max.y - corner}, scale), scale};
                if (covered(inTheCorner) == 0) spots.push_back(inTheCorner);
            }
        }
    } else {
        // Beside the title, from the left corner past whatever is in the way.
        const auto besideTitle = [&](float scale) -> std::optional<Spot> {
            Vec2 topLeft{room.min.x + corner, room.max.y - corner};
            for (Rect box = boxAt(topLeft, scale); box.max.x <= room.max.x - corner;
                 box = boxAt(topLeft, scale)) {
                const auto inTheWay = std::ranges::find_if(
                    around.taken, [&](const Rect& r) { return Grown(r, gap).Overlaps(box); });
                if (inTheWay == around.taken.end()) return Spot{box, scale};
                topLeft.x = inTheWay->max.x + gap;
            }
            return std::nullopt;
        };
        if (around.showsTitle) {
            if (auto spot = besideTitle(around.scale); spot || (spot = besideTitle(1)))
                spots.push_back(*spot);
        }
        // Below it all: in the middle, or to a side where a tower's top would be under the middle.
        float below = room.max.y;
        for (const Rect& r : around.taken) below = std::min(below, r.min.y);
        const float top = below - kEdgeMargin * pixelsPerUnit;
        const float width = notice.width() * around.scale * pixelsPerUnit;
        for (const float left :
             {room.center().x - width / 2, room.min.x + corner, room.max.x - corner - width}) {
            spots.push_back({boxAt({left, top}, around.scale), around.scale});
        }
    }

    std::vector<Spot> free;
    std::ranges::copy_if(spots, std::back_inserter(free), isFree, &Spot::box);
    const Spot& chosen = free.empty() ? spots.front() : *std::ranges::min_element(free, {}, covered);

    notice.setLocalScale(Vec3(chosen.scale));
    const Vec2 offset =
        (Vec2(chosen.box.min.x, chosen.box.max.y) - Vec2(room.min.x, room.max.y)) / pixelsPerUnit;
    notice.Pin(Anchor::TopLeft, {offset.x, offset.y + (1 - presence_) * kSlideDistance});
}

}  // namespace lumbrel
