/*
 * Finds the sound files under a folder and loads them one by one in a routine, then hands the
 * whole list to the callback.
 */
#include "core/sound/debug_sounds_loader.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/os/log.h"
#include "engine/os/storage/files.h"

namespace lumbrel {
namespace {

std::vector<std::filesystem::path> FindSoundFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        const auto extension = entry.path().extension();
        if (extension == ".wav" || extension == ".ogg") files.push_back(entry.path());
    }
    // False sorts before true, so the .wav files lead, and each group is in path order.
    std::ranges::sort(files, {},
                      [](const auto& file) { return std::pair(file.extension() != ".wav", file); });
    return files;
}

}  // namespace

Routine DebugSoundsLoader::LoadClips(Callback onComplete) {
    AudioClips clips;
    for (const auto& file : FindSoundFiles(folder_)) {
        // Waiting before each file spreads the loading over frames. A file that fails is skipped,
        // and the callback still gets the rest.
        co_await NextFrame();
        try {
            clips.push_back(AudioClip::Load(file));
        } catch (const FileError& failure) {
            Log::Exception(failure);
        }
    }
    onComplete(std::move(clips));
}

}  // namespace lumbrel
