/*
 * Turns a list of notes into one finished clip of samples. The notes are added into a buffer of
 * fixed length, the reverb is laid over the whole of it, the dead tail is cut and faded, and the
 * rest is scaled to the loudness asked for. That order matters: echoes need the empty room after
 * the notes, and the loudness is measured on what is left after the cut.
 */
#include "asset_baker/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/math/random.h"

namespace lumbrel::baker {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// The buffer holds 4 * 44100 = 176400 samples. What rings beyond it is lost, and a note that
// starts later adds nothing.
constexpr double kLongestClip = 4;
constexpr double kHighestPartial = 14000;
// The tail is cut where it has sunk to this share of the peak.
constexpr float kTailLevel = 0.004f;
constexpr double kFadeOutShare = 0.25;

int ToSamples(double seconds) {
    return static_cast<int>(seconds * kSampleRate);
}

// Rises from 0 to 1 without a corner at either end.
double SoftRamp(double fraction) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::min(fraction, 1.0));
}

class LowPass {
public:
    // Each sample closes this share of the gap between level and input: at 200 Hz, about 0.028.
    // The level is kept between calls, so every separate signal needs a filter of its own.
    explicit LowPass(double frequency) : rate_(1 - std::exp(-kTurn * frequency / kSampleRate)) {}

    double operator()(double input) { return level_ += (input - level_) * rate_; }

private:
    double rate_;
    double level_ = 0;
};

void AddNote(const Note& note, Random& random, std::span<float> out) {
    const Instrument& instrument = *note.instrument;
    const double noiseFrequency = note.frequency * instrument.noise.ratio;
    LowPass first(noiseFrequency), second(noiseFrequency), rumble(noiseFrequency / 2);
    double phase = 0;
    for (int i = ToSamples(note.start), age = 0; i < std::ssize(out); ++i, ++age) {
        const double time = static_cast<double>(age) / kSampleRate;
        const auto level = [time](const Instrument::Partial& p) {
            return p.gain * std::exp(-time / p.decay);
        };

        // Two low passes take off the top, and subtracting a third, an octave lower, takes off the
        // bottom, which leaves a band of noise. All notes draw from the same generator, so their
        // order changes the sound.
        const double hiss = second(first(random.Range(-1, 1)));
        double value = (hiss - rumble(hiss)) * level(instrument.noise);
        for (const Instrument::Partial& partial : instrument.partials) {
            // Partials too close to half the sample rate, 22050 Hz, are left out, since above it a
            // sine folds back to a wrong pitch. At 440 Hz a ratio of 32 gives 14080 and is
            // skipped.
            if (note.frequency * partial.ratio > kHighestPartial) continue;
            value += std::sin(phase * partial.ratio) * level(partial);
        }
        out[i] += static_cast<float>(value * note.gain * SoftRamp(time / instrument.attack));

        const double bend = std::exp2(instrument.bend * std::exp(-time / instrument.bendDecay));
        // The phase is summed step by step, so a changing pitch makes no jumps. A bend of 1 starts
        // at twice the frequency and, after one bendDecay, is at 2^0.37, about 1.29 times.
        phase += kTurn * note.frequency * bend / kSampleRate;
    }
}

// Damped echoes of lengths that share no beat, smeared by all-pass filters.
void AddReverb(float amount, std::span<float> samples) {
    constexpr int kEchoDelays[] = {1213, 1361, 1523, 1657, 1811, 1949};
    constexpr int kSmearDelays[] = {233, 367, 569};
    constexpr double kFeedback = 0.76, kDampingFrequency = 4500, kSmear = 0.5;

    std::vector<double> wet(samples.size());
    for (const int delay : kEchoDelays) {
        std::vector<double> line(delay);
        LowPass damping(kDampingFrequency);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The slot still holds what was written `delay` samples ago, so it must be heard
            // before it is overwritten. A delay of 1213 samples is about 27.5 ms.
            double& slot = line[i % delay];
            wet[i] += slot / std::size(kEchoDelays);
            slot = samples[i] + damping(slot) * kFeedback;
        }
    }
    for (const int delay : kSmearDelays) {
        std::vector<double> line(delay);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The exchange stores the new value and returns the old one, so the next line reads
            // the new. A lone 1 comes out as -0.5 at once and as 0.75 one delay later.
            const double delayed = std::exchange(line[i % delay], wet[i] + line[i % delay] * kSmear);
            wet[i] = delayed - line[i % delay] * kSmear;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(wet[i] * amount);
}

void CutTail(std::vector<float>& samples) {
    // The projection finds the largest magnitude but returns the sample with its sign, hence the
    // outer abs. The peak itself is never below the threshold, so the loop stops before the clip
    // is empty.
    const float peak = std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
    while (std::abs(samples.back()) < peak * kTailLevel) samples.pop_back();

    const int fade = static_cast<int>(samples.size() * kFadeOutShare);
    // Counts from the end: the last sample is multiplied by 0, and the gain rises backwards over
    // the last quarter.
    for (int i = 0; i < fade; ++i) samples.rbegin()[i] *= static_cast<float>(SoftRamp(1.0 * i / fade));
}

// Of the loudest tenth of a second, in decibels from full scale, with the deep tones that the ear and a
// phone's speaker miss counting for less.
float MeasureLoudness(std::span<const float> samples) {
    constexpr double kDeepTones = 200;
    const std::size_t window = ToSamples(0.1);

    LowPass deep(kDeepTones);
    std::vector<double> energies;
    double sum = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double heard = samples[i] - deep(samples[i]);
        energies.push_back(heard * heard);
        // A running sum over the last 4410 samples: each new energy goes in and the one that
        // leaves the window comes out.
        sum += energies[i] - (i >= window ? energies[i - window] : 0);
        most = std::max(most, sum);
    }
    return static_cast<float>(10 * std::log10(most / window));
}

}  // namespace

std::vector<float> Synthesize(std::span<const Note> notes, float reverb, float loudness) {
    std::vector<float> samples(ToSamples(kLongestClip));
    // A seed taken from the notes themselves makes the same recipe give the same noise each time.
    Random random(RoundToInt(notes.front().frequency));
    for (const Note& note : notes) AddNote(note, random, samples);
    AddReverb(reverb, samples);
    CutTail(samples);

    // Decibels of amplitude, hence 20: a clip 6 dB too quiet is multiplied by 10^0.3, about 2.
    const float gain = std::pow(10.0f, (loudness - MeasureLoudness(samples)) / 20);
    for (float& sample : samples) sample *= gain;
    return samples;
}

}  // namespace lumbrel::baker
