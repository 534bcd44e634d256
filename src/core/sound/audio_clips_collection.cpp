/*
 * Groups loaded clips by the sound type that begins their name, then serves them by type and
 * index. Load must come before Get, whose at() throws on an empty library.
 */
#include "core/sound/audio_clips_collection.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/os/log.h"
#include "engine/text/strings.h"

namespace lumbrel {
namespace {

float VolumeInName(std::string_view name) {
    const std::size_t open = name.find('('), close = name.find(')');
    // A missing '(' is npos, the largest value, so this covers it too. "Click(0.5)" gives 0.5;
    // unparsable text gives 1.
    if (close == std::string_view::npos || open > close) return 1;
    return TryParse<float>(name.substr(open + 1, close - open - 1)).value_or(1);
}

}  // namespace

void AudioClipsCollection::Sort() {
    if (!clipsLibary_.empty()) return;
    const std::vector<SoundType> types = EnumHelper<SoundType>::Values();
    clipsLibary_.resize(types.size());

    for (const auto& clip : sourceClipsList_) {
        // The first match in enum order wins, so a type whose name extends another's must precede
        // it.
        const auto type =
            std::ranges::find_if(types, [&](SoundType t) { return clip->name.starts_with(Name(t)); });
        if (type == types.end()) {
            Log::Error("Unknown audio clip: {}", clip->name);
            continue;
        }
        LibraryItem& item = clipsLibary_[static_cast<int>(*type)];
        item.variants.push_back(clip);
        // Variants share the lowest volume: 0.8 and 0.5 give 0.5.
        item.volume = std::min(item.volume, VolumeInName(clip->name));
    }
}

void AudioClipsCollection::Load(AudioClips sourceClips) {
    clipsLibary_.clear();
    sourceClipsList_ = std::move(sourceClips);
    Sort();
}

AudioClipsCollection::Choice AudioClipsCollection::Get(SoundType type, int index) const {
    const auto& [variants, volume] = clipsLibary_.at(static_cast<int>(type));
    if (variants.empty()) return {};
    // The index wraps: 5 with three variants picks variant 2.
    return {variants[index % variants.size()], volume};
}

}  // namespace lumbrel
