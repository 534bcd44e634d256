// Where sounds are mixed. Make one before any clip or source; without one, they stay silent.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/handle.h"

namespace lumbrel {

class AudioDevice : public Tracked {
public:
    static constexpr int kLoopbackRate = 44100;
    static constexpr int kLoopbackChannels = 2;

    enum class Output {
        Speakers,
        Loopback,  // mixes into memory, and only when `Advance` lets time pass
    };

    // Logs a warning when the output cannot be opened.
    explicit AudioDevice(Output output);
    ~AudioDevice();

    // Null unless a device is open.
    static AudioDevice* current() { return current_; }

    // Mixes the next stretch of a loopback device and returns it, left and right in turn, valid until the
    // next call. Speakers keep their own time and return nothing.
    std::span<const float> Advance(float seconds);

private:
    struct Backend;

    static inline AudioDevice* current_ = nullptr;

    std::unique_ptr<Backend> backend_;
    std::vector<float> mixed_;
    double framesDue_ = 0;
};

}  // namespace lumbrel
