// A node of the scene: a name, a pose relative to its parent, children and components.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace lumbrel {

// Makes one more copy of something under the parent it is given.
template <class T>
using Template = std::function<T&(SceneObject& parent)>;

class SceneObject : public Tracked {
public:
    virtual ~SceneObject() = default;

    std::string name;

    // 0..31; cameras, raycasts and triggers select by masks of `1 << layer`. A new child takes its parent's.
    int layer = 0;

    // ---- Building

    SceneObject& AddChild(std::string childName);

    // A child that is an interface rectangle: 100 x 100, anchored and pivoted at the centre.
    RectTransform& AddRect(std::string childName);

    // If this object is active in the hierarchy, the component has had Awake and OnEnable on return.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        const Construction construction(*this);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }

    // Takes the object and all under it out of the scene now, and frees them when the frame ends.
    void Destroy();
    void DestroyChildren();

    // ---- Components, by class or by interface. Null when there is none.

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* const match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // On this object or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* const own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    // Visits those on this object and under it, inactive ones included, in drawing order.
    // The visitor must not add, move or destroy objects.
    template <class T, class Visitor>
    void ForEachInTree(Visitor&& visit) const {
        for (const auto& component : components_) {
            if (auto* const match = dynamic_cast<T*>(component.get())) visit(*match);
        }
        for (const SceneObject* child : children_) child->ForEachInTree<T>(visit);
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // ---- Activity

    bool active() const { return active_; }
    void setActive(bool active);
    bool isActiveInHierarchy() const { return isActiveInHierarchy_; }

    // ---- Hierarchy

    // Null for a root.
    SceneObject* parent() const { return parent_; }
    std::span<SceneObject* const> children() const { return children_; }

    // The object becomes the parent's last child.
    enum class Keep { LocalPose, WorldPose };
    void SetParent(SceneObject& parent, Keep keep);

    // Later siblings draw over earlier ones in the interface.
    int siblingIndex() const;
    void setSiblingIndex(int index);

    // The first object of that name in this tree, active or not; null when there is none.
    SceneObject* Find(std::string_view objectName);

    // Null unless this is an interface rectangle.
    virtual RectTransform* asRect() { return nullptr; }

    // ---- Pose

    Vec3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vec3 position);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return localToWorld()[3]; }
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    // Exact unless an uneven scale stands above a turn.
    Vec3 worldScale() const;

    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    // Turns about one of the object's own axes.
    void Rotate(Vec3 localAxis, float angle);

    // From this object's space to the world's, and back. Points are moved, turned and scaled; vectors are
    // turned and scaled; directions are only turned. An axis of scale 0 comes back as 0.
    const Mat4& localToWorld() const;
    Vec3 TransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 direction) const;
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 InverseTransformVector(Vec3 vector) const;
    Vec3 InverseTransformDirection(Vec3 direction) const;

protected:
    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    // The parent changed, or the parent's rectangle did.
    virtual void FollowParent() {}

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;

    // Tells a component's constructor which object it is for. Constructors may add other components.
    class Construction {
    public:
        explicit Construction(SceneObject& owner) : outer_(std::exchange(current_, &owner)) {}
        ~Construction() { current_ = outer_; }
        static SceneObject& Owner();

    private:
        static inline SceneObject* current_ = nullptr;
        SceneObject* const outer_;
    };

    SceneObject& AdoptChild(std::unique_ptr<SceneObject> made);
    void Adopt(std::unique_ptr<Component> made);
    std::vector<SceneObject*>& siblings() const;
    void AttachTo(SceneObject& parent);
    void Detach();
    void RefreshActivity();
    void InvalidatePose();

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool isActiveInHierarchy_ = false;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable bool isPoseStale_ = true;
};

}  // namespace lumbrel
