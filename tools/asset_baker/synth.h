// A small synthesiser of struck things: a note is a few dying sine waves and a puff of noise.
#pragma once

#include <span>
#include <vector>

namespace lumbrel::baker {

inline constexpr int kSampleRate = 44100;

// Times are in seconds; a decay is the time in which a level falls to 1/e.
struct Instrument {
    struct Partial {
        float ratio = 1;  // to the note's frequency
        float gain = 0;
        float decay = 1;
    };

    std::vector<Partial> partials;
    Partial noise;  // a band around its frequency
    float attack = 0;
    float bend = 0;  // how far off pitch the note starts, in octaves
    float bendDecay = 1;
};

struct Note {
    const Instrument* instrument = nullptr;
    float frequency = 0;
    float start = 0;
    float gain = 1;
};

// Plays the notes in a room that echoes by `reverb`, 0..1. The result is mono, starts and ends in silence,
// and has the given loudness, in decibels from full scale.
std::vector<float> Synthesize(std::span<const Note> notes, float reverb, float loudness);

}  // namespace lumbrel::baker
