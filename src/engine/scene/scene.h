// The world of scene objects. It owns them all and makes their components' frame calls.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace lumbrel {

class Scene {
public:
    // An empty, active root.
    static SceneObject& AddRoot(std::string name);

    // Adds a root beside the present ones. It is inactive while `build` fills it, so every component is
    // constructed before the first one wakes; they then wake parents first, siblings in order.
    static SceneObject& LoadAdditive(std::string name, const std::function<void(SceneObject& root)>& build);

    static std::span<SceneObject* const> roots();

    // The first object of that name, active or not; null when there is none.
    static SceneObject* Find(std::string_view name);

    // ---- For the frame loop

    // Start of new components, Update, routines, LateUpdate.
    static void Update();
    // Frees what has been destroyed.
    static void EndFrame();
    static void NotifyPause(bool isBackground);
    // Destroys and frees everything.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static SceneObject& Own(std::unique_ptr<SceneObject> object);
    static std::vector<SceneObject*>& rootList();
    static void Register(Component& component);
    static void QueueStart(Component& component);
    static void AddRoutine(Component& owner, Routine routine);
    static void NoteDestruction();

    static void StartNewComponents();
    static void RunPhase(std::vector<Component*>& list, void (Component::*call)(), bool Component::*hasWork);
};

}  // namespace lumbrel
