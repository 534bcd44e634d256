// A notification with any number of listeners. Listeners may connect and disconnect during a call;
// one that connects during a call is first called by the next.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace lumbrel {

// Keeps one listener connected for as long as it lives. It may outlive the signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> connected) : connected_(std::move(connected)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        Disconnect();
        connected_ = std::move(other.connected_);
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (const auto connected = connected_.lock()) *connected = false;
    }

    // Leaves the listener connected for as long as the signal lives.
    void Keep() && { connected_.reset(); }

private:
    std::weak_ptr<bool> connected_;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Listener listener) {
        if (callDepth_ == 0) std::erase_if(slots_, [](const auto& slot) { return !slot->connected; });
        const auto& slot = slots_.emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
        return Connection(std::shared_ptr<bool>(slot, &slot->connected));
    }

    void DisconnectAll() {
        for (const auto& slot : slots_) slot->connected = false;
    }

    void operator()(Args... args) {
        const CallScope scope(callDepth_);
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            if (slots_[i]->connected) slots_[i]->listener(args...);
        }
    }

private:
    struct Slot {
        Listener listener;
        bool connected = true;
    };

    struct CallScope {
        explicit CallScope(int& counter) : depth(++counter) {}
        ~CallScope() { --depth; }
        int& depth;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
    int callDepth_ = 0;
};

}  // namespace lumbrel
