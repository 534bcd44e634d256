/*
 * Opens an OpenAL output, either the speakers or a loopback device that mixes into memory, and
 * makes its context the current one. The constructor publishes itself through `current_` only once
 * a context exists. `Advance` then turns elapsed time into whole frames and renders them, and
 * gives an empty span where there is no context or no loopback renderer.
 */
#include "engine/audio/audio_device.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/os/log.h"
#include "engine/os/muted_errors.h"

namespace lumbrel {
namespace {

template <class Function>
Function Extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

// Room for each source is taken up front: 8 MiB for the usual 256.
constexpr ALCint kMostSources = 48;

// clang-format off
constexpr ALCint kLoopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
    ALC_FREQUENCY,            AudioDevice::kLoopbackRate,
    ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,
    ALC_MONO_SOURCES,         kMostSources,
    0};

// The limiter keeps a burst of effects from clipping; head modelling would only colour them.
constexpr ALCint kSpeakersFormat[] = {
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    ALC_HRTF_SOFT,           ALC_FALSE,
    ALC_MONO_SOURCES,        kMostSources,
    0};
// clang-format on

}  // namespace

struct AudioDevice::Backend {
    explicit Backend(Output output) {
        if (output == Output::Speakers) {
            const MutedErrors muted;
            device = alcOpenDevice(nullptr);
        } else if (const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")) {
            device = open(nullptr);
            render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
        }
        // `render` is set on the loopback path, so it picks the attributes. A loopback context
        // must be told its channels, sample type and rate.
        if (device) context = alcCreateContext(device, render ? kLoopbackFormat : kSpeakersFormat);
        if (context) alcMakeContextCurrent(context);
    }

    ~Backend() {
        if (context) {
            // OpenAL wants a context to be no longer current before it is destroyed, and a device
            // to have no contexts left before it is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

AudioDevice::AudioDevice(Output output) : backend_(std::make_unique<Backend>(output)) {
    if (backend_->context) {
        current_ = this;
    } else {
        Log::Warning("No sound device could be opened; playing silently");
    }
}

AudioDevice::~AudioDevice() {
    // A device made later may have taken over `current_`, which must then stay.
    if (current_ == this) current_ = nullptr;
}

std::span<const float> AudioDevice::Advance(float seconds) {
    if (!backend_->context || !backend_->render) return {};

    // The fraction of a frame carries over to the next call. Steps of 1/32 s are 1378.125 frames:
    // seven calls mix 1378, the eighth 1379.
    framesDue_ += static_cast<double>(seconds) * kLoopbackRate;
    const int frames = static_cast<int>(framesDue_);
    framesDue_ -= frames;

    const std::size_t count = static_cast<std::size_t>(frames) * kLoopbackChannels;
    // Frames differ by a sample in length; the slack saves growing again for that.
    if (mixed_.size() < count) mixed_.resize(2 * count);
    if (frames > 0) backend_->render(backend_->device, mixed_.data(), frames);
    return std::span(mixed_).first(count);
}

}  // namespace lumbrel
