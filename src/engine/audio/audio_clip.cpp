/*
 * Decodes a sound file into float samples and puts them in an OpenAL buffer that the clip owns
 * until it is destroyed. Waveform::Load throws FileError for a file it can't use, so no clip is
 * made from one.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include "engine/os/storage/files.h"

namespace lumbrel {

namespace {

// The decoder takes a WAV file that ends before its header says it does for a shorter sound.
bool IsCutShort(SNDFILE& sound, const std::filesystem::path& file) {
    SF_CHUNK_INFO samples{.id = "data", .id_size = 4};
    const SF_CHUNK_ITERATOR* const chunk = sf_get_chunk_iterator(&sound, &samples);
    // Compares the bytes that the header declares with the size of the whole file. A file in which
    // no "data" chunk is found is not taken for a short one.
    return chunk && sf_get_chunk_size(chunk, &samples) == SF_ERR_NO_ERROR
           && samples.datalen > file_size(file);
}

}  // namespace

Waveform Waveform::Load(const std::filesystem::path& file) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!sound) throw FileError(file, sf_strerror(nullptr));
    if (IsCutShort(*sound, file)) throw FileError(file, "the sound is cut short");
    if (info.channels > 2) throw FileError(file, "neither mono nor stereo");

    // Read in pieces: the length in a damaged header could be anything.
    Waveform waveform{.channels = info.channels, .sampleRate = info.samplerate};
    float piece[4096];
    // The number of floats asked for must be a multiple of the channels; 4096 suits the one or two
    // that the check above lets through.
    for (sf_count_t count; (count = sf_read_float(sound.get(), piece, std::size(piece))) > 0;) {
        waveform.samples.insert(waveform.samples.end(), piece, piece + count);
    }
    if (waveform.samples.empty()) throw FileError(file, "holds no sound");
    return waveform;
}

AudioClip::AudioClip(std::string clipName, const Waveform& waveform) : name(std::move(clipName)) {
    // Without a device no buffer is made, and the destructor makes the same test before deleting.
    if (!device_) return;
    alGenBuffers(1, &buffer_);
    // OpenAL copies the samples, so the waveform need not outlive this call. The size is in bytes
    // and covers both channels of a stereo sound.
    alBufferData(buffer_, waveform.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 waveform.samples.data(), static_cast<ALsizei>(waveform.samples.size() * sizeof(float)),
                 waveform.sampleRate);
}

AudioClip::~AudioClip() {
    if (device_) alDeleteBuffers(1, &buffer_);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    // The stem drops only the last extension, so "crystal_touch_b(0.8).wav" keeps its volume:
    // "crystal_touch_b(0.8)".
    return std::make_shared<const AudioClip>(file.stem().string(), Waveform::Load(file));
}

}  // namespace lumbrel
