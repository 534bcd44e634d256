/*
 * Keeps the program's one world of objects and makes its frame calls. `objects` owns them, while
 * the other lists hold plain pointers, which stay valid because destroyed objects are freed only
 * in EndFrame, after their entries have gone. EndFrame shrinks the lists that Update walks, so it
 * must run between updates and not from a callback.
 */
#include "engine/scene/scene.h"

#include "engine/os/frame_clock.h"

namespace lumbrel {
namespace {

struct RunningRoutine {
    Component* owner;
    Routine routine;
    int startFrame;
};

// The lists are walked by index, because callbacks append to them.
struct World {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<Component*> unstarted;
    std::vector<Component*> updated;
    std::vector<Component*> lateUpdated;
    std::vector<RunningRoutine> routines;
    bool hasDestroyed = false;
};

World& world() {
    // Never destroyed: by the time statics die, what components release may be gone. Clear ends the world.
    static World* const instance = new World;
    return *instance;
}

void AdvanceRoutines() {
    std::vector<RunningRoutine>& routines = world().routines;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        // A routine ran its first step when it was started, so it sits out the rest of that frame;
        // without this test a NextFrame begun in Update would resume in the same frame. While the
        // owner is not running, the wait stands still.
        if (routines[i].owner->isRunning() && routines[i].startFrame != FrameClock::frameCount()) {
            routines[i].routine.Advance(FrameClock::deltaTime());
        }
    }
    std::erase_if(routines, [](const RunningRoutine& entry) { return entry.routine.isDone(); });
}

}  // namespace

SceneObject& Scene::AddRoot(std::string name) {
    SceneObject& root = Own(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    // Set directly, since a new root has no components that are due a call.
    root.isActiveInHierarchy_ = true;
    world().roots.push_back(&root);
    return root;
}

SceneObject& Scene::LoadAdditive(std::string name, const std::function<void(SceneObject&)>& build) {
    SceneObject& root = AddRoot(std::move(name));
    root.setActive(false);
    build(root);
    root.setActive(true);
    return root;
}

std::span<SceneObject* const> Scene::roots() {
    return world().roots;
}

SceneObject* Scene::Find(std::string_view name) {
    for (SceneObject* root : roots()) {
        if (SceneObject* const found = root->Find(name)) return found;
    }
    return nullptr;
}

void Scene::Update() {
    RunPhase(world().updated, &Component::Update, &Component::hasUpdate_);
    AdvanceRoutines();
    RunPhase(world().lateUpdated, &Component::LateUpdate, &Component::hasLateUpdate_);
}

void Scene::RunPhase(std::vector<Component*>& list, void (Component::*call)(), bool Component::*hasWork) {
    StartNewComponents();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A component added during this walk is already in the list but not started, so its first
        // call waits for a later phase.
        if (list[i]->isRunning_ && list[i]->isStarted_) (list[i]->*call)();
    }
    // The empty defaults clear the flag when called, so a component without this callback leaves
    // the list after one call. One that has not run yet stays.
    std::erase_if(list, [&](const Component* component) { return !(component->*hasWork); });
}

void Scene::StartNewComponents() {
    std::vector<Component*>& unstarted = world().unstarted;
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component& component = *unstarted[i];
        // Disabling and enabling again before Start queues a component twice, and the exchange
        // lets Start run once. One that is not running now keeps isStarted_ false and is queued
        // again when it is next enabled.
        if (component.isRunning_ && !std::exchange(component.isStarted_, true)) component.Start();
    }
    unstarted.clear();
}

void Scene::EndFrame() {
    World& w = world();
    if (!std::exchange(w.hasDestroyed, false)) return;

    for (std::vector<Component*>* list : {&w.unstarted, &w.updated, &w.lateUpdated}) {
        std::erase_if(*list, [](const Component* component) { return component->isDestroyed(); });
    }
    std::erase_if(w.routines, [](const RunningRoutine& entry) { return entry.owner->isDestroyed(); });

    // Holds the dead objects until all their components are gone. Moving them here leaves null
    // entries in `objects`, which the erase below removes.
    std::vector<std::unique_ptr<SceneObject>> dead;
    for (std::unique_ptr<SceneObject>& object : w.objects) {
        if (object->isDestroyed()) dead.push_back(std::move(object));
    }
    std::erase(w.objects, nullptr);
    // Components go first, so that their destructors still find their objects.
    for (const auto& object : dead) object->components_.clear();
}

void Scene::NotifyPause(bool isBackground) {
    // Listed first, since a callback may reshape the tree. isRunning_ is read only at the call,
    // because an earlier callback may have stopped the component.
    std::vector<Component*> components;
    for (const SceneObject* root : roots()) {
        root->ForEachInTree<Component>([&](Component& component) { components.push_back(&component); });
    }
    for (Component* component : components) {
        if (component->isRunning_) component->OnApplicationPause(isBackground);
    }
}

// The root list is read anew each time, so roots that an OnDestroy adds go too.
void Scene::Clear() {
    while (!roots().empty()) roots().back()->Destroy();
    EndFrame();
}

SceneObject& Scene::Own(std::unique_ptr<SceneObject> object) {
    return *world().objects.emplace_back(std::move(object));
}

std::vector<SceneObject*>& Scene::rootList() {
    return world().roots;
}

void Scene::Register(Component& component) {
    world().updated.push_back(&component);
    world().lateUpdated.push_back(&component);
}

void Scene::QueueStart(Component& component) {
    world().unstarted.push_back(&component);
}

void Scene::AddRoutine(Component& owner, Routine routine) {
    world().routines.push_back({&owner, std::move(routine), FrameClock::frameCount()});
}

void Scene::NoteDestruction() {
    world().hasDestroyed = true;
}

}  // namespace lumbrel
