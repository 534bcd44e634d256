// Plays the game's sound effects through three fixed pools of sources.
#pragma once

#include <vector>

#include "core/sound/sound_type.h"
#include "engine/audio/audio_source.h"

namespace lumbrel {

class AudioClipsCollection;

class Sound final : public Component {
public:
    static inline Sound* instance = nullptr;

    // The first collection is used. Without any, it adds one of the clips that ship with the game.
    explicit Sound(std::vector<AudioClipsCollection*> collections = {});
    ~Sound() override;

    // Takes the player's setting from the settings store.
    static void Init();

    static bool isSoundOn() { return isSoundOn_; }
    // Effects that are playing play on.
    static void ToggleSoundsMute() { isSoundOn_ = !isSoundOn_; }

    // An effect that finds its pool busy is dropped, as is any in a scene without this component.
    static void Play(SoundType type, float volume = 1, float pitch = 1);

    static void SwitchCollection();

    static bool IsHighPriritySound(SoundType type) { return type >= SoundType::HIGH_PRIORITY_GROUP; }

private:
    class SourcePool {
    public:
        SourcePool(SceneObject& owner, int size, int lastIndex);

        // The one after the last handed out, playing or not.
        AudioSource* Next();
        // Null when all are playing.
        AudioSource* NextFree();

    private:
        std::vector<AudioSource*> sources_;
        int lastIndex_;
    };

    void Start() override;

    AudioSource* ChooseSource(SoundType type);

    static inline bool isSoundOn_ = true;

    std::vector<AudioClipsCollection*> audioClipsCollections_;
    AudioClipsCollection* collection_ = nullptr;
    SourcePool lowPriorityAudioSources_;
    SourcePool highPriorityAudioSources_;
    SourcePool crytalsAudioSources_;
};

}  // namespace lumbrel
