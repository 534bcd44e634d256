/*
 * Turns changes in a component's enabled flag and its object's activity into callbacks: Refresh
 * compares the state due with the state reached, so calling it again with nothing changed does
 * nothing.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/scene/scene.h"

namespace lumbrel {

Component::Component() : object_(SceneObject::Construction::Owner()) {}

RectTransform& Component::rectTransform() const {
    RectTransform* const rect = object_.asRect();
    if (!rect) throw std::logic_error(object_.name + " is not an interface rectangle");
    return *rect;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::StartRoutine(Routine routine) {
    routine.Advance(0);
    if (!routine.isDone()) Scene::AddRoutine(*this, std::move(routine));
}

// isLive is asked again after Awake, which may deactivate or destroy the object. The flags are set
// before their callbacks, so a nested Refresh makes no call twice.
void Component::Refresh() {
    if (!isConstructed_) return;
    const auto isLive = [this] { return !isDestroyed() && object_.isActiveInHierarchy(); };

    if (!isAwake_ && isLive()) {
        isAwake_ = true;
        Awake();
    }
    const bool shouldRun = enabled_ && isLive();
    if (shouldRun == isRunning_) return;

    isRunning_ = shouldRun;
    if (!shouldRun) return OnDisable();
    if (!isStarted_) Scene::QueueStart(*this);
    OnEnable();
}

void Component::Destroy() {
    // The component is already marked destroyed here, so a running one gets OnDisable before
    // OnDestroy.
    Refresh();
    if (isAwake_) OnDestroy();
    connections_.clear();
}

}  // namespace lumbrel
