// The sound effects, judged by the samples that come out of the mixer.

#include "core/sound/sound.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "core/sound/audio_clips_collection.h"
#include "core/sound/debug_sounds_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/os/storage/files.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/scene_frames.h"
#include "support/temp_folder.h"

namespace lumbrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum SoundType;

constexpr int kRate = AudioDevice::kLoopbackRate;

// A constant level, so that the mixed level tells how many are playing and how loud.
std::shared_ptr<const AudioClip> FlatClip(std::string name, float level = 0.02f) {
    // kRate samples last one second, which the waits and pitch checks below rely on. At 0.02 even
    // 34 clips at once add up to 0.68, under full scale.
    return std::make_shared<AudioClip>(std::move(name), Waveform{.samples = std::vector(kRate, level)});
}

float Peak(std::span<const float> samples) {
    // With a projection, max returns the sample itself and not its absolute value, hence the outer
    // abs: {-0.5, 0.3} yields -0.5, then 0.5. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// The device is declared first, so it exists before a test adds a Sound. The destructor body
// clears the scene while the device, a member, is still alive.
class SoundTest : public testing::Test {
protected:
    ~SoundTest() override { Scene::Clear(); }

    // The scene object owns the collection; the pointer is good until the scene is cleared.
    AudioClipsCollection* Collection(AudioClips clips) { return &root.Add<AudioClipsCollection>(clips); }
    void UseClips(AudioClips clips) { root.Add<Sound>(std::vector{Collection(std::move(clips))}); }

    // Mixes another 50 ms and reads the last sample, so time moves on with each call and clips
    // begun earlier run on towards their end.
    float MixedLevel() { return device.Advance(0.05f).back(); }
    // Outlasts a flat clip of one second at normal pitch.
    void WaitForSilence() { device.Advance(1.1f); }
    // Waits first, so the level is that of this one clip. The clip is still sounding on return,
    // which the muting test makes use of.
    float LevelOf(SoundType type, float volume = 1) {
        WaitForSilence();
        Sound::Play(type, volume);
        return MixedLevel();
    }

    AudioDevice device{AudioDevice::Output::Loopback};
    SceneObject& root = Scene::AddRoot("Sound");
    LogCapture log;
};

TEST_F(SoundTest, ClipNamesDecideTypeAndVolume) {
    // The number in brackets is the volume. With several variants the first clip's number holds
    // for all, so 0.5 wins over 0.8. A number above 1 comes out as 1, and so does one that cannot
    // be read.
    const struct {
        std::vector<std::string> names;
        SoundType type;
        float volume;
    } cases[] = {
        {{"gui_button_tap_normal_2"}, gui_button_tap_normal, 1},
        {{"gui_button_tap_no(0.25)"}, gui_button_tap_no, 0.25f},
        {{"crystal_touch(0.5)", "crystal_touch_b(0.8)"}, crystal_touch, 0.5f},
        {{"level_fail(2)"}, level_fail, 1},
        {{"level_fail)0.5(", "level_fail(0,5)", "level_fail()", "level_fail(0.5"}, level_fail, 1},
    };
    for (const auto& [names, type, volume] : cases) {
        SCOPED_TRACE(names.front());
        AudioClips clips;
        for (const std::string& name : names) clips.push_back(FlatClip(name));
        AudioClipsCollection& collection = *Collection({});
        collection.Load(clips);
        for (int index = 0; index < 5; ++index) {
            // The index wraps round: with two clips, indices 0 to 4 give the clips 0, 1, 0, 1, 0.
            EXPECT_EQ(collection.Get(type, index).clip, clips[index % clips.size()]);
            EXPECT_EQ(collection.Get(type, index).volume, volume);
        }
    }
}

TEST_F(SoundTest, StrayClipsAndTypesWithoutClipsAreLogged) {
    UseClips({FlatClip("trumpet")});
    Sound::Play(none);
    Sound::Play(level_fail);
    // The stray clip is logged on loading, the type without clips on playing. Playing `none` logs
    // nothing.
    EXPECT_THAT(log.lines, ElementsAre("Unknown audio clip: trumpet", "Unknown sound type: level_fail"));
}

TEST_F(SoundTest, VolumesMultiplyAndPitchChangesTheSpeed) {
    UseClips({FlatClip("level_fail"), FlatClip("gui_hint_apply(0.5)"), FlatClip("level_complete_full")});
    const float full = LevelOf(level_fail);
    ASSERT_GT(full, 0.005f);
    // The 0.5 in the clip's name times the 0.5 of the call makes 0.25.
    EXPECT_NEAR(LevelOf(gui_hint_apply, 0.5f) / full, 0.25f, 0.01f);
    // The samples are the same, so the extra loudness comes from the type itself.
    EXPECT_GT(LevelOf(level_complete_full), 1.1f * full);

    WaitForSilence();
    // At pitch 2 the clip of one second takes half a second: it still sounds after 0.45 s and is
    // over at 0.55 s.
    Sound::Play(level_fail, 1, 2);
    EXPECT_NEAR(device.Advance(0.45f).back(), full, 1e-4f);
    EXPECT_NEAR(device.Advance(0.1f).back(), 0, 1e-4f);
}

TEST_F(SoundTest, FullPoolsDropEffectsButCrystalsReplaceTheOldest) {
    UseClips({FlatClip("tower_moveup_end"), FlatClip("level_fail"), FlatClip("crystal_touch")});
    const float one = LevelOf(level_fail);
    WaitForSilence();
    // Each flat clip adds the same level, so dividing by the level of one gives the number heard.
    // The calls take 50 ms each, so voices from earlier ones are still sounding in later ones.
    const auto voicesAfter = [&](int count, SoundType type, float volume) {
        for (int i = 0; i < count; ++i) Sound::Play(type, volume);
        return RoundToInt(MixedLevel() / one);
    };
    // At volume 0 the effect adds nothing to the mix, yet takes one of the 20 places that the next
    // line fills.
    EXPECT_EQ(voicesAfter(1, tower_moveup_end, 0), 0);
    EXPECT_EQ(voicesAfter(25, tower_moveup_end, 1), 19) << "the silent one holds a source too";
    // Five of the seven get through although the tower sounds are at their limit, so a full pool
    // for one type leaves room for another.
    EXPECT_EQ(voicesAfter(7, level_fail, 1), 19 + 5);
    EXPECT_EQ(voicesAfter(10, crystal_touch, 1), 19 + 5 + 10);
    // Three silent crystals push out three audible ones, so the ten heard drop to seven.
    EXPECT_EQ(voicesAfter(3, crystal_touch, 0), 19 + 5 + 7);

    WaitForSilence();
    EXPECT_EQ(voicesAfter(20, tower_moveup_end, 1), 20);
    // Dropping an effect for want of a place is normal and is not logged.
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SoundTest, MutingRefusesOnlyNewEffects) {
    UseClips({FlatClip("level_fail")});
    const float one = LevelOf(level_fail);
    Sound::ToggleSoundsMute();
    Sound::Play(level_fail);
    // The clip begun by LevelOf plays on. A second voice would double the level, and cutting the
    // first would bring it to 0.
    EXPECT_NEAR(MixedLevel(), one, 1e-4f);
}

TEST_F(SoundTest, VariantsAndCollectionsAllGetTheirTurn) {
    // The sign tells the collections apart, the size the variants.
    root.Add<Sound>(std::vector{Collection({FlatClip("level_fail_a", 0.1f), FlatClip("level_fail_b", 0.2f)}),
                                Collection({FlatClip("level_fail", -0.1f)})});
    // Rounding to hundredths keeps tiny differences in the mix from counting as separate levels.
    std::set<int> levels;
    for (int i = 0; i < 16; ++i) levels.insert(RoundToInt(LevelOf(level_fail) * 100));
    EXPECT_EQ(levels.size(), 2u);

    Sound::SwitchCollection();
    EXPECT_LT(LevelOf(level_fail), 0);
    // With two collections the second switch wraps round to the first.
    Sound::SwitchCollection();
    EXPECT_GT(LevelOf(level_fail), 0);
}

TEST_F(SoundTest, TheDebugLoaderReadsWavThenOggAndSkipsDamagedFiles) {
    const TempFolder folder;
    const auto write = [&](std::string_view name, int format) {
        SF_INFO info{.samplerate = 22050, .channels = 2, .format = format};
        SNDFILE* const file = sf_open((folder.path() / name).c_str(), SFM_WRITE, &info);
        const std::vector samples(2000, 0.1f);
        // sf_write_float counts single values, not frames: 2000 values in two channels are 1000
        // frames.
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
    };
    // Comes before the other files because sf_open does not create folders, and "more" has to
    // exist for the second WAV file. Four bytes are too few for a WAV header.
    Files::Write(folder.path() / "more/damaged.wav", "RIFF");
    write("a.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    write("more/b(0.5).wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);

    std::vector<std::string> names;
    root.Add<DebugSoundsLoader>(folder.path()).LoadFromStreamingAssets([&](const AudioClips& clips) {
        for (const auto& clip : clips) names.push_back(clip->name);
    });
    // The clips arrive over several frames: the list is still empty before the third and complete
    // after it.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_THAT(names, IsEmpty());
        RunFrames();
    }
    // The WAV file comes first although it was written last and lies in a subfolder.
    EXPECT_THAT(names, ElementsAre("b(0.5)", "a"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("damaged.wav")));
}

TEST_F(SoundTest, EveryEffectThatTheGamePlaysIsHeard) {
    root.Add<Sound>();
    for (const SoundType type :
         {tower_movedown_end, tower_movedown_fail_touchtower, tower_moveup_end, crystal_touch,
          crystal_particle_got, gui_button_tap_normal, gui_button_tap_locked, gui_button_tap_no,
          gui_button_tap_yes, level_complete_sublevel, level_complete_full, level_complete_image,
          gui_hint_apply, level_fail}) {
        Sound::Play(type);
        // Looks for the peak over three seconds, so an effect may start softly.
        EXPECT_GT(Peak(device.Advance(3)), 0.03f) << Name(type);
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST(ShippedClips, NeitherClipNorClickAndAreEquallyLoud) {
    for (const auto& file : Files::List(Files::Asset("audio"), ".wav")) {
        SCOPED_TRACE(file.filename());
        const std::vector<float> samples = Waveform::Load(file).samples;
        EXPECT_LT(Peak(samples), 0.91f);
        // A clip that starts or stops away from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_LT(Peak(std::span(samples).first(2)), 0.005f);
        EXPECT_LT(Peak(std::span(samples).last(50)), 0.001f);

        // A tenth of a second at kRate.
        constexpr int kWindow = kRate / 10;
        double energy = 0, most = 0;
        for (int i = 0; i < std::ssize(samples); ++i) {
            // Slides the window along by adding the newest square and taking away the one that
            // drops out, so each sample costs the same whatever the window's length.
            energy += std::pow(samples[i], 2) - (i < kWindow ? 0 : std::pow(samples[i - kWindow], 2));
            most = std::max(most, energy);
        }
        // Loudness is the mean square of the loudest window in decibels, with the factor 10
        // because squares are powers already. A constant level of 0.133 gives about -17.5; -19 to
        // -16 passes.
        EXPECT_NEAR(10 * std::log10(most / kWindow), -17.5, 1.5);
    }
}

TEST(NoSoundDevice, IsAWarningAndSilence) {
    // OpenAL Soft reads this variable when it looks for its drivers, so it must be set before the
    // device is made.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const LogCapture log;
    const AudioDevice device(AudioDevice::Output::Speakers);
    Scene::AddRoot("Sound").Add<Sound>();
    Sound::Play(level_fail);
    // Exactly one line: opening the device warns, and playing without one adds nothing.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("No sound device")));
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace lumbrel
