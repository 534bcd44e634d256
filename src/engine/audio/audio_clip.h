// A short sound, decoded and ready to be played by any number of sources.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace lumbrel {

// Samples in -1..1, the channels in turn.
struct Waveform {
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 44100;

    // From a mono or stereo WAV or Ogg Vorbis file. Throws FileError.
    static Waveform Load(const std::filesystem::path& file);
};

class AudioClip {
public:
    AudioClip(std::string clipName, const Waveform& waveform);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    // Named after the file, without its extension. Throws FileError.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);

    const std::string name;

private:
    friend class AudioSource;

    const Handle<AudioDevice> device_ = AudioDevice::current();
    unsigned buffer_ = 0;
};

}  // namespace lumbrel
