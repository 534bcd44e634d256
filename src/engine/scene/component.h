// A piece of behaviour or looks on a scene object. Derive from it, take what you need in the constructor,
// and override the callbacks that matter; add it with `object.Add<MyComponent>(arguments...)`.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/signal.h"

namespace lumbrel {

class RectTransform;
class SceneObject;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Both are usable from the constructor on. The second throws unless the object is a rectangle.
    SceneObject& object() const { return object_; }
    RectTransform& rectTransform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Enabled, on an object that is active in the hierarchy: it gets frame calls.
    bool isRunning() const { return isRunning_; }

protected:
    Component();

    // Once, when the object is first active in the hierarchy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // Once, before the first Update.
    virtual void Start() {}

    // Every frame while running, components in the order in which they were added.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }

    // The object's rectangle changed size. Only after Awake, and also while not running.
    virtual void OnRectChanged() {}

    // The program went to the background, or came back. Only while running.
    virtual void OnApplicationPause(bool /*isBackground*/) {}

    // When the object is destroyed, if Awake ran. The whole scene is still in memory.
    virtual void OnDestroy() {}

    // Connects a listener for as long as this component lives.
    template <class... Args, class Listener>
    void Listen(Signal<Args...>& signal, Listener&& listener) {
        connections_.push_back(signal.Connect(std::forward<Listener>(listener)));
    }

    // Runs the first step now and the others after Update in later frames, while this component runs.
    void StartRoutine(Routine routine);

private:
    friend class RectTransform;
    friend class Scene;
    friend class SceneObject;

    // Makes the calls that the present state of the component and its object is due.
    void Refresh();
    void Destroy();

    SceneObject& object_;
    std::vector<Connection> connections_;
    bool enabled_ = true;
    bool isRunning_ = false;
    bool isConstructed_ = false;
    bool isAwake_ = false;
    bool isStarted_ = false;
    // Cleared by the empty defaults, so that a component without frame work costs no calls.
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
};

}  // namespace lumbrel
