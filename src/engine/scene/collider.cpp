#include "engine/scene/collider.h"

#include <array>

#include "engine/scene/running_list.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {
namespace {

// A box in the world: its centre, and the way from there to the middle of three of its faces.
struct WorldBox {
    WorldBox(const SceneObject& object, Vec3 localCenter, Vec3 size)
        : center(object.TransformPoint(localCenter)) {
        for (int i = 0; i < 3; ++i) arms[i] = Vec3(object.localToWorld()[i]) * (size[i] / 2);
    }
    explicit WorldBox(const BoxCollider& collider)
        : WorldBox(collider.object(), collider.center, collider.size) {}

    // Not of unit length; zero when the box has been scaled flat.
    Vec3 FaceAxis(int i) const { return glm::cross(arms[(i + 1) % 3], arms[(i + 2) % 3]); }
    bool hasVolume() const { return std::abs(glm::dot(FaceAxis(0), arms[0])) > 0; }

    // How far the box reaches from its centre along an axis, in lengths of that axis.
    float Reach(Vec3 axis) const {
        return std::abs(glm::dot(arms[0], axis)) + std::abs(glm::dot(arms[1], axis))
               + std::abs(glm::dot(arms[2], axis));
    }

    Vec3 center;
    std::array<Vec3, 3> arms;
};

bool IsOn(const BoxCollider& collider, std::uint32_t layerMask) {
    return layerMask >> collider.object().layer & 1;
}

// Two boxes overlap unless a face's normal, or the cross of an edge of each, is an axis that parts them.
bool Overlap(const WorldBox& a, const WorldBox& b) {
    const Vec3 between = b.center - a.center;
    const auto parts = [&](Vec3 axis) {
        return std::abs(glm::dot(between, axis)) > a.Reach(axis) + b.Reach(axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (parts(a.FaceAxis(i)) || parts(b.FaceAxis(i))) return false;
    }
    for (const Vec3 edgeA : a.arms) {
        for (const Vec3 edgeB : b.arms) {
            if (parts(glm::cross(edgeA, edgeB))) return false;
        }
    }
    return a.hasVolume() && b.hasVolume();
}

// Narrows the ray to the stretch that lies between each pair of faces. From inside, it meets nothing.
bool Enter(const Ray& ray, float maxDistance, const WorldBox& box, RaycastHit& hit) {
    float enter = -1;
    float leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = glm::normalize(box.FaceAxis(i));
        const float reach = box.Reach(axis);
        const float start = glm::dot(ray.origin - box.center, axis);
        const float speed = glm::dot(ray.direction, axis);
        if (speed == 0) {
            if (std::abs(start) > reach) return false;
            continue;
        }
        const float nearFace = (-Sign(speed) * reach - start) / speed;
        if (nearFace > enter) {
            enter = nearFace;
            hit.normal = -Sign(speed) * axis;
        }
        leave = std::min(leave, (Sign(speed) * reach - start) / speed);
    }
    hit.distance = enter;
    hit.point = ray.PointAt(enter);
    return enter >= 0 && enter <= leave;
}

}  // namespace

void BoxCollider::OnEnable() {
    RunningList<BoxCollider>::Add(*this);
}

void BoxCollider::OnDisable() {
    RunningList<BoxCollider>::Remove(*this);
}

void TriggerVolume::OnEnable() {
    RunningList<TriggerVolume>::Add(*this);
}

void TriggerVolume::OnDisable() {
    RunningList<TriggerVolume>::Remove(*this);
    inside_.clear();
}

void TriggerVolume::UpdateAll() {
    // Listeners may switch or destroy volumes and colliders, so they are called once all has been measured.
    static std::vector<Entry> entries;

    entries.clear();
    for (TriggerVolume* volume : RunningList<TriggerVolume>::all()) volume->FindEntries(entries);
    for (const auto [volume, collider] : entries) {
        if (volume->isRunning() && collider->isRunning()) volume->onEnter(*collider);
    }
}

void TriggerVolume::FindEntries(std::vector<Entry>& entries) {
    const WorldBox box(object(), Vec3(0), size);
    const auto isInside = [&](const BoxCollider& collider) {
        return collider.isRunning() && IsOn(collider, layerMask) && Overlap(box, WorldBox(collider));
    };

    std::erase_if(inside_, [&](const Handle<BoxCollider>& known) { return !known || !isInside(*known); });
    for (BoxCollider* collider : RunningList<BoxCollider>::all()) {
        if (isInside(*collider)
            && std::ranges::find(inside_, collider, &Handle<BoxCollider>::get) == inside_.end()) {
            inside_.emplace_back(collider);
            entries.push_back({this, collider});
        }
    }
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                         std::vector<RaycastHit>& hits) {
    hits.clear();
    for (BoxCollider* collider : RunningList<BoxCollider>::all()) {
        if (!IsOn(*collider, layerMask)) continue;
        const WorldBox box(*collider);
        RaycastHit hit{collider};
        if (box.hasVolume() && Enter(ray, maxDistance, box, hit)) {
            hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RaycastHit::distance), hit);
        }
    }
}

}  // namespace lumbrel
