// One voice of the mixer: it plays a clip at a time, from no place in particular.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace lumbrel {

class AudioClip;

// A level shared by the sources routed to it.
struct AudioMixerGroup {
    float volume = 1;
};

class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // These take effect at the next Play.
    std::shared_ptr<const AudioClip> clip;
    const AudioMixerGroup* mixerGroup = nullptr;
    float volume = 1;
    float pitch = 1;  // the playing speed

    // From the beginning, in place of what was playing.
    void Play();
    bool isPlaying() const;

private:
    const Handle<AudioDevice> device_ = AudioDevice::current();
    unsigned voice_ = 0;
    // Keeps the samples alive while the voice reads them.
    std::shared_ptr<const AudioClip> playing_;
};

}  // namespace lumbrel
