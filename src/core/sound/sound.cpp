/*
 * Turns a sound type into a playing source. Play draws a variant from the current collection,
 * picks a pool by type, then sets up and starts the source that the pool hands out. The static
 * methods reach the scene's component through instance, which the constructor sets and the
 * destructor clears. In builds with debug sounds, Start swaps in a collection of loaded files once
 * they have all been read.
 */
#include "core/sound/sound.h"

#include <algorithm>

#include "core/global_config.h"
#include "core/local_save.h"
#include "core/sound/audio_clips_collection.h"
#include "core/sound/debug_sounds_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/os/log.h"
#include "engine/os/storage/files.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {
namespace {

constexpr int kLowPrioritySources = 20;
constexpr int kHighPrioritySources = 5;
constexpr int kCrystalSources = 10;
constexpr int kVariantDraws = 10000;

// The fanfares stand a little in front of everything else.
constexpr AudioMixerGroup kDefaultMixerGroup{.volume = 0.85f};
constexpr AudioMixerGroup kFrontMixerGroup{.volume = 1};

AudioClips LoadShippedClips() {
    const std::filesystem::path folder = Files::Asset("audio");
    AudioClips clips;
    for (const auto& file : Files::List(folder, ".wav")) clips.push_back(AudioClip::Load(file));
    if (clips.empty()) throw FileError(folder, "holds no sound clips");
    return clips;
}

}  // namespace

Sound::SourcePool::SourcePool(SceneObject& owner, int size, int lastIndex) : lastIndex_(lastIndex) {
    for (int i = 0; i < size; ++i) sources_.push_back(&owner.Add<AudioSource>());
}

// Steps before it returns, so a pool begun at -1 hands out source 0 first and one begun at 0 hands
// out source 1. In a pool of 20, index 19 is followed by 0.
AudioSource* Sound::SourcePool::Next() {
    lastIndex_ = (lastIndex_ + 1) % static_cast<int>(sources_.size());
    return sources_[lastIndex_];
}

AudioSource* Sound::SourcePool::NextFree() {
    // One full round at most; after a failed one lastIndex_ is back where it began.
    for (std::size_t tried = 0; tried < sources_.size(); ++tried) {
        if (AudioSource* const source = Next(); !source->isPlaying()) return source;
    }
    return nullptr;
}

Sound::Sound(std::vector<AudioClipsCollection*> collections)
    : audioClipsCollections_(std::move(collections)),
      lowPriorityAudioSources_(object(), kLowPrioritySources, 0),
      highPriorityAudioSources_(object(), kHighPrioritySources, 0),
      crytalsAudioSources_(object(), kCrystalSources, -1) {
    if (audioClipsCollections_.empty()) {
        audioClipsCollections_.push_back(&object().Add<AudioClipsCollection>(LoadShippedClips()));
    }
    collection_ = audioClipsCollections_.front();
    // Get needs a built library, so this comes before instance makes the component reachable.
    collection_->Sort();
    if (GlobalConfig::DebugSoundProducersBuild) object().Add<DebugSoundsLoader>(Files::Asset("Sounds"));
    instance = this;
}

Sound::~Sound() {
    // A newer component may have taken over instance by now, and it must stay registered.
    if (instance == this) instance = nullptr;
}

void Sound::Start() {
    DebugSoundsLoader* const loader = object().Get<DebugSoundsLoader>();
    if (!loader) return;
    loader->LoadFromStreamingAssets([this](AudioClips clips) {
        collection_ = &object().Add<AudioClipsCollection>();
        collection_->Load(std::move(clips));
    });
}

void Sound::Init() {
    isSoundOn_ = LocalSave::soundOn();
}

void Sound::Play(SoundType type, float volume, float pitch) {
    if (type == SoundType::none || !isSoundOn_ || !instance) return;

    const auto choice = instance->collection_->Get(type, Random::shared().Index(kVariantDraws));
    if (!choice.clip) {
        Log::Warning("Unknown sound type: {}", Name(type));
        return;
    }
    AudioSource* const source = instance->ChooseSource(type);
    if (!source) return;

    const bool isFanfare = type == SoundType::level_complete_full || type == SoundType::level_complete_image;
    // Sources are reused across types, so each of these settings is written anew for every effect.
    source->mixerGroup = isFanfare ? &kFrontMixerGroup : &kDefaultMixerGroup;
    source->volume = choice.volume * volume;
    source->clip = choice.clip;
    source->pitch = pitch;
    source->Play();
}

void Sound::SwitchCollection() {
    if (GlobalConfig::DebugSoundProducersBuild) return;
    const auto& all = instance->audioClipsCollections_;
    // With two collections and the second in use, next is 1 + 1 = 2, and 2 % 2 leads back to the
    // first.
    const auto next = std::ranges::find(all, instance->collection_) - all.begin() + 1;
    instance->collection_ = all[next % all.size()];
    instance->collection_->Sort();
}

AudioSource* Sound::ChooseSource(SoundType type) {
    // These take the next source even while it plays, so an eleventh touch in quick succession
    // takes over the first one's source instead of being dropped.
    if (type == SoundType::crystal_touch || type == SoundType::crystal_particle_got) {
        return crytalsAudioSources_.Next();
    }
    return (IsHighPriritySound(type) ? highPriorityAudioSources_ : lowPriorityAudioSources_).NextFree();
}

}  // namespace lumbrel
