// Scene components that are made ahead of need and then only switched on and off. The first `activeCount`
// are in use; the scene owns them all.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbrel::inline QuilDev {

template <class T>
class SceneObjectsPool {
public:
    SceneObjectsPool(int capacity, std::function<T&()> instantiator)
        : instantiator_(std::move(instantiator)) {
        Grow(capacity);
    }

    // Fills the pool with copies of a template under one parent.
    SceneObjectsPool(int capacity, Template<T> build, SceneObject& parent)
        : SceneObjectsPool(capacity, [build = std::move(build), &parent]() -> T& { return build(parent); }) {}

    // When cleared, the caller switches newly active objects on itself.
    bool activateActiveObjects = true;

    int activeCount() const { return activeCount_; }
    void setActiveCount(int count) {
        Grow(count);
        for (int i = count; i < activeCount_; ++i) Switch(i, false);
        for (int i = activeCount_; activateActiveObjects && i < count; ++i) Switch(i, true);
        activeCount_ = count;
    }

    // Raises the active count by one, and gives the new last object.
    T& ActivateNext() {
        setActiveCount(activeCount_ + 1);
        return last();
    }

    // The last active object takes its place. An object that is not active is left alone.
    void Deactivate(const T& object) {
        const auto activeEnd = objects_.begin() + activeCount_;
        const auto place = std::find(objects_.begin(), activeEnd, &object);
        if (place == activeEnd) return;
        std::iter_swap(place, activeEnd - 1);
        setActiveCount(activeCount_ - 1);
    }

    // Active or not.
    T& operator[](int index) const { return *objects_.at(index); }
    T& first() const { return (*this)[0]; }
    T& last() const { return (*this)[activeCount_ - 1]; }

    // Walks the active objects, however their count changes on the way.
    struct End {};
    struct Enumerator {
        const SceneObjectsPool* pool;
        int index;

        T& operator*() const { return (*pool)[index]; }
        void operator++() { ++index; }
        bool operator==(End) const { return index >= pool->activeCount_; }
    };
    Enumerator begin() const { return {this, 0}; }
    End end() const { return {}; }

private:
    void Grow(int count) {
        for (int i = static_cast<int>(objects_.size()); i < count; ++i) {
            objects_.push_back(&instantiator_());
            Switch(i, false);
        }
    }

    void Switch(int index, bool isActive) { objects_[index]->object().setActive(isActive); }

    std::vector<T*> objects_;
    std::function<T&()> instantiator_;
    int activeCount_ = 0;
};

}  // namespace lumbrel::inline QuilDev
