/*
 * Keeps the tree of objects with their activity, lifetime and poses. Changes of activity and
 * lifetime first walk the subtree to set its flags and then call the components from a CallList,
 * so callbacks find a consistent tree and may change it again. Poses are lazy: a change marks the
 * subtree stale, and localToWorld rebuilds matrices on demand. A destroyed subtree leaves its
 * parent at once but stays in memory until Scene::EndFrame.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

namespace lumbrel {
namespace {

// Callbacks may reshape the tree, so the components due a call are listed before any is called. Nested
// changes stack their lists in one buffer.
class CallList {
public:
    CallList() : first_(buffer().size()) {}
    // If an outer list fills places 0 to 2, a nested one starts at 3 and cuts the buffer back to 3
    // when it ends, so the outer list stays whole.
    ~CallList() { buffer().resize(first_); }

    void AddComponentsOf(const SceneObject& object) {
        for (const auto& component : object.components()) buffer().push_back(component.get());
    }

    void Call(void (Component::*method)()) const {
        // By index, since a nested list may reallocate the buffer.
        for (std::size_t i = first_, end = buffer().size(); i < end; ++i) (buffer()[i]->*method)();
    }

private:
    static std::vector<Component*>& buffer() {
        static std::vector<Component*> components;
        return components;
    }

    const std::size_t first_;
};

// Parents first. The visitor returns whether to go on into the object's children.
template <class Visitor>
void Walk(SceneObject& object, const Visitor& visit) {
    if (!visit(object)) return;
    // Goes through the child lists in place, so a visitor must not change the tree.
    for (SceneObject* child : object.children()) Walk(*child, visit);
}

Vec3 DivideOrZero(Vec3 v, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = by[axis] == 0 ? 0 : v[axis] / by[axis];
    return v;
}

}  // namespace

// Component's constructor binds its object through this, which is why object() works in derived
// constructors. Without a construction under way it throws.
SceneObject& SceneObject::Construction::Owner() {
    if (!current_) throw std::logic_error("Components are made by SceneObject::Add");
    return *current_;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return AdoptChild(std::unique_ptr<SceneObject>(new SceneObject(std::move(childName))));
}

RectTransform& SceneObject::AddRect(std::string childName) {
    return *AdoptChild(std::unique_ptr<SceneObject>(new RectTransform(std::move(childName)))).asRect();
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> made) {
    SceneObject& child = Scene::Own(std::move(made));
    child.layer = layer;
    child.isActiveInHierarchy_ = isActiveInHierarchy_;
    child.AttachTo(*this);
    // Under a destroyed parent the child is destroyed as well, but the returned reference stays
    // valid until EndFrame.
    if (isDestroyed()) child.Destroy();
    return child;
}

void SceneObject::Adopt(std::unique_ptr<Component> made) {
    Component& component = *components_.emplace_back(std::move(made));
    if (isDestroyed()) return component.MarkDestroyed();
    // Registering before Refresh puts a component that this one's Awake adds later in the frame
    // order. Until isConstructed_ is set Refresh does nothing, so setEnabled in a constructor
    // makes no callbacks.
    Scene::Register(component);
    component.isConstructed_ = true;
    component.Refresh();
}

void SceneObject::Destroy() {
    if (isDestroyed()) return;
    Detach();
    Scene::NoteDestruction();

    CallList calls;
    // The whole subtree is marked before the first callback, so a nested Destroy within it returns
    // at once and no component is torn down twice.
    Walk(*this, [&](SceneObject& object) {
        object.MarkDestroyed();
        object.isActiveInHierarchy_ = false;
        for (const auto& component : object.components_) component->MarkDestroyed();
        calls.AddComponentsOf(object);
        return true;
    });
    calls.Call(&Component::Destroy);
}

// A callback may destroy this object too. Its remaining children then stay listed and their
// Destroy does nothing, so without the second test the loop would not end.
void SceneObject::DestroyChildren() {
    while (!children_.empty() && !isDestroyed()) children_.back()->Destroy();
}

void SceneObject::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    CallList calls;
    Walk(*this, [&](SceneObject& object) {
        const bool isActive = object.active_ && !object.isDestroyed()
                              && (!object.parent_ || object.parent_->isActiveInHierarchy_);
        // Activity depends only on the object's own flag and its parent's, so where it does not
        // change, nothing below can change either.
        if (isActive == object.isActiveInHierarchy_) return false;
        object.isActiveInHierarchy_ = isActive;
        calls.AddComponentsOf(object);
        return true;
    });
    calls.Call(&Component::Refresh);
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
    if (isDestroyed()) return;
    if (parent.isDestroyed()) return Destroy();
    for (const SceneObject* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error(name + " cannot be put under itself");
    }

    const Vec3 oldLocalPosition = localPosition_, oldPosition = position(), oldScale = worldScale();
    const Quat oldRotation = rotation();
    Detach();
    AttachTo(parent);
    if (keep == Keep::WorldPose) {
        setLocalScale(DivideOrZero(oldScale, parent.worldScale()));
        setRotation(oldRotation);
        setPosition(oldPosition);
    } else {
        // AttachTo has just placed a rectangle by its anchors; this restores the old local
        // position and adapts the anchored position to it.
        setLocalPosition(oldLocalPosition);
    }
    // Comes last, so that OnEnable and OnDisable see the final parent and pose.
    RefreshActivity();
}

void SceneObject::AttachTo(SceneObject& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
    InvalidatePose();
    FollowParent();
}

void SceneObject::Detach() {
    std::erase(siblings(), this);
    parent_ = nullptr;
}

std::vector<SceneObject*>& SceneObject::siblings() const {
    return parent_ ? parent_->children_ : Scene::rootList();
}

int SceneObject::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

// The index counts without this object: in A, B, C, moving A to 1 gives B, A, C, and 9 is clamped
// to the end. A destroyed object may have no parent, and siblings() would then put it among the
// roots.
void SceneObject::setSiblingIndex(int index) {
    if (isDestroyed()) return;
    std::vector<SceneObject*>& list = siblings();
    std::erase(list, this);
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
}

SceneObject* SceneObject::Find(std::string_view objectName) {
    SceneObject* found = nullptr;
    Walk(*this, [&](SceneObject& object) {
        if (!found && object.name == objectName) found = &object;
        return !found;
    });
    return found;
}

void SceneObject::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) InvalidatePose();
}

void SceneObject::setLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) InvalidatePose();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) InvalidatePose();
}

void SceneObject::InvalidatePose() {
    // Everything under a stale object is stale already.
    Walk(*this, [](SceneObject& object) { return !std::exchange(object.isPoseStale_, true); });
}

// Cleans the ancestors before itself, so a fresh object never has a stale parent. InvalidatePose
// relies on this: if a parent stayed stale under a fresh child, the parent's next move would stop
// there and the child would keep its old matrix.
const Mat4& SceneObject::localToWorld() const {
    if (isPoseStale_) {
        localToWorld_ = PoseMatrix(localPosition_, localRotation_, localScale_);
        if (parent_) localToWorld_ = parent_->localToWorld() * localToWorld_;
        isPoseStale_ = false;
    }
    return localToWorld_;
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat SceneObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void SceneObject::setRotation(Quat rotation) {
    // The conjugate is the inverse only for unit quaternions, so the result is normalized to keep
    // rounding errors from building up.
    setLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

Vec3 SceneObject::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void SceneObject::Rotate(Vec3 localAxis, float angle) {
    setLocalRotation(glm::normalize(localRotation_ * AngleAxis(angle, localAxis)));
}

Vec3 SceneObject::TransformPoint(Vec3 point) const {
    return localToWorld() * Vec4(point, 1);
}

Vec3 SceneObject::TransformDirection(Vec3 direction) const {
    return rotation() * direction;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
    return InverseTransformVector(point - position());
}

// Undoes the ancestors from the root down, at each level the rotation before the scale. An axis
// scaled to zero yields 0 instead of a division by zero.
Vec3 SceneObject::InverseTransformVector(Vec3 vector) const {
    if (parent_) vector = parent_->InverseTransformVector(vector);
    return DivideOrZero(glm::conjugate(localRotation_) * vector, localScale_);
}

Vec3 SceneObject::InverseTransformDirection(Vec3 direction) const {
    return glm::conjugate(rotation()) * direction;
}

}  // namespace lumbrel
