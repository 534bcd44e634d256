// The clips of each sound type, sorted by their names: "crystal_touch_b(0.8)" is a variant of crystal_touch
// that plays at no more than 0.8 of full volume.
#pragma once

#include <memory>
#include <vector>

#include "core/sound/sound_type.h"
#include "engine/scene/component.h"

namespace lumbrel {

class AudioClip;

using AudioClips = std::vector<std::shared_ptr<const AudioClip>>;

class AudioClipsCollection final : public Component {
public:
    struct Choice {
        std::shared_ptr<const AudioClip> clip;  // null for a type without clips
        float volume = 0;
    };

    explicit AudioClipsCollection(AudioClips sourceClips = {}) : sourceClipsList_(std::move(sourceClips)) {}

    // Builds the library, unless it is built.
    void Sort();
    // Builds it afresh from other clips.
    void Load(AudioClips sourceClips);

    // The index, which must not be negative, wraps around the type's variants. Needs the library built.
    Choice Get(SoundType type, int index) const;

private:
    struct LibraryItem {
        AudioClips variants;
        float volume = 1;  // the smallest that any of them names
    };

    AudioClips sourceClipsList_;
    std::vector<LibraryItem> clipsLibary_;  // by sound type
};

}  // namespace lumbrel
