// Plays the recipes of content/sounds.json into WAV files.

#include <algorithm>
#include <cmath>
#include <map>

#include "asset_baker/steps.h"
#include "asset_baker/synth.h"
#include "engine/os/storage/json.h"

namespace lumbrel::baker {
namespace {

// Leaves headroom below full scale: 0.9 * 32767 is about 29490, well inside 16 bits.
constexpr float kHighestPeak = 0.9f;

using Instruments = std::map<std::string, Instrument>;

// [ratio, gain, decay]
Instrument::Partial ReadPartial(const Json& json) {
    const Vec3 values = json.As<Vec3>();
    return {values.x, values.y, values.z};
}

Instrument ReadInstrument(const Json& json) {
    Instrument instrument{.attack = json["attack"].As<float>(),
                          .bend = json.Get("bend", 0.0f),
                          .bendDecay = json.Get("bendDecay", 1.0f)};
    for (const Json& partial : json["partials"].items()) instrument.partials.push_back(ReadPartial(partial));
    // Without this entry the noise keeps its default gain of 0 and is not heard.
    if (const Json* const noise = json.Find("noise")) instrument.noise = ReadPartial(*noise);
    return instrument;
}

// A white key and its octave, as "A4": all the sounds are in C major.
float ReadPitch(const Json& json) {
    // A letter's place in the string is its distance from C in semitones, with spaces for the
    // black keys: C is 0, E is 4, F is 5, A is 9.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const std::string& name = json.text();
    if (name.size() != 2 || name[0] < 'A' || name[0] > 'G' || name[1] < '0' || name[1] > '9') {
        json.Fail("expected a note such as A4");
    }
    // C5 gives 0 - 9 + 12 = 3 semitones above A4, so 440 * 2^(3/12), about 523.3 Hz.
    const int fromA4 = static_cast<int>(kSemitones.find(name[0])) - 9 + 12 * (name[1] - '4');
    return 440 * std::exp2(fromA4 / 12.0f);
}

// [instrument, pitch, start, gain]
Note ReadNote(const Json& json, const Instruments& instruments) {
    const std::span<const Json> fields = json.items(4);
    const auto instrument = instruments.find(fields[0].text());
    if (instrument == instruments.end()) fields[0].Fail("unknown instrument");
    const float start = fields[2].As<float>();
    // The start becomes an index into the samples, so it must not be negative.
    if (start < 0) fields[2].Fail("a note cannot start before the clip");
    // The note points into the map. Map entries do not move, and BakeSounds keeps the instruments
    // until the last clip is written.
    return {&instrument->second, ReadPitch(fields[1]), start, fields[3].As<float>()};
}

// Mono, 16 bits.
Bytes EncodeWav(std::span<const float> samples) {
    Bytes wav;
    const auto tag = [&](std::string_view text) { std::ranges::copy(text, std::back_inserter(wav)); };
    const auto number = [&](std::size_t value, int bytes) {
        // Lowest byte first, as WAV wants it: 300 in two bytes is 44, then 1.
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    const std::size_t dataSize = 2 * samples.size();
    tag("RIFF");
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data chunk's header, then the samples.
    number(36 + dataSize, 4);
    tag("WAVEfmt ");
    number(16, 4);  // this chunk's size
    number(1, 2);   // plain samples
    number(1, 2);   // channels
    number(kSampleRate, 4);
    number(2 * kSampleRate, 4);  // bytes a second
    number(2, 2);                // bytes a sample
    number(16, 2);               // bits a sample
    tag("data");
    number(dataSize, 4);
    // The cast to 16 unsigned bits gives a negative sample its two's complement: -1 becomes 65535.
    for (const float sample : samples) number(static_cast<std::uint16_t>(RoundToInt(sample * 32767)), 2);
    return wav;
}

}  // namespace

void BakeSounds(const Folders& folders) {
    const Json recipes = Json::Load(folders.content / "sounds.json");
    Instruments instruments;
    for (const auto& [name, json] : recipes["instruments"].members())
        instruments[name] = ReadInstrument(json);

    // The game loads whatever is in the folder, so a renamed clip must not stay behind.
    const std::filesystem::path folder = folders.assets / "audio";
    // The instruments have been read by now, so a mistake in one of them stops the step before any
    // old clip is removed.
    for (const auto& file : Files::List(folder, ".wav")) std::filesystem::remove(file);

    for (const auto& [name, clip] : recipes["clips"].members()) {
        std::vector<Note> notes;
        for (const Json& note : clip["notes"].items()) notes.push_back(ReadNote(note, instruments));
        // Synthesize takes its random seed from the first note, so there must be one.
        if (notes.empty()) clip.Fail("has no notes");

        const auto samples = Synthesize(notes, clip.Get("reverb", 0.0f), recipes["loudness"].As<float>());
        // Asking whether all samples are within the limit, and not whether one is above it, also
        // refuses a NaN, which fails every comparison.
        if (!std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= kHighestPeak; })) {
            clip.Fail("would clip at this loudness");
        }
        Files::Write(folder / (name + ".wav"), EncodeWav(samples));
    }
}

}  // namespace lumbrel::baker
