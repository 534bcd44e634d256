/*
 * Drives one OpenAL voice, made and deleted with the component; without a device, `Play` does
 * nothing and `isPlaying` is false.
 */
#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include "engine/audio/audio_clip.h"
#include "engine/math/scalar.h"

namespace lumbrel {

AudioSource::AudioSource() {
    if (device_) alGenSources(1, &voice_);
}

AudioSource::~AudioSource() {
    if (device_) alDeleteSources(1, &voice_);
}

void AudioSource::Play() {
    if (!device_ || !clip) return;
    alSourceStop(voice_);
    alSourcei(voice_, AL_BUFFER, static_cast<ALint>(clip->buffer_));
    // Set after the voice has taken the new buffer, as this may release the old clip.
    playing_ = clip;
    alSourcef(voice_, AL_GAIN, Clamp01(volume) * (mixerGroup ? mixerGroup->volume : 1));
    alSourcef(voice_, AL_PITCH, pitch);
    alSourcePlay(voice_);
}

bool AudioSource::isPlaying() const {
    ALint state = AL_STOPPED;
    if (device_) alGetSourcei(voice_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace lumbrel
