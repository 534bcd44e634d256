// A reference to a scene object or component that knows when its target has been destroyed.
#pragma once

#include <memory>

namespace lumbrel {

// The base of everything that a Handle can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // Destroyed things stay in memory until the frame ends.
    bool isDestroyed() const { return !life_; }

protected:
    Tracked() = default;
    ~Tracked() = default;

    void MarkDestroyed() { life_.reset(); }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<char> life_ = std::make_shared<char>();
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target) {
        if (target) life_ = static_cast<const Tracked*>(target)->life_;
    }
    Handle(T& target) : Handle(&target) {}

    // Null once the target is destroyed.
    T* get() const { return life_.expired() ? nullptr : target_; }

    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace lumbrel
