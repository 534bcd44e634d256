// The components of one class that are running now, in the order in which they were enabled. The class adds
// itself in OnEnable and removes itself in OnDisable.
#pragma once

#include <span>
#include <vector>

namespace lumbrel {

template <class T>
class RunningList {
public:
    static std::span<T* const> all() { return members(); }

    static void Add(T& component) { members().push_back(&component); }
    static void Remove(T& component) { std::erase(members(), &component); }

private:
    // Never destroyed, since a scene that is still there at exit takes its components out.
    static std::vector<T*>& members() {
        static auto* const list = new std::vector<T*>;
        return *list;
    }
};

}  // namespace lumbrel
