// Lets a sound designer try clips without baking them: it loads whatever lies in assets/Sounds.
#pragma once

#include <filesystem>
#include <functional>

#include "core/sound/audio_clips_collection.h"

namespace lumbrel {

class DebugSoundsLoader final : public Component {
public:
    using Callback = std::function<void(AudioClips)>;

    explicit DebugSoundsLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // A clip a frame, subfolders included: the WAV files, then the Ogg files.
    void LoadFromStreamingAssets(Callback onComplete) { StartRoutine(LoadClips(std::move(onComplete))); }

private:
    Routine LoadClips(Callback onComplete);

    const std::filesystem::path folder_;
};

}  // namespace lumbrel
