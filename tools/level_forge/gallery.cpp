/*
 * Reads the pictures, sorts them by cube count and settles which one each bonus level shows.
 * Places are kept as indexes into the sorted list, so sorting has to come before ReadPlaces. Hang
 * comes last because it fills only the levels that ReadPlaces left free.
 */
#include "level_forge/gallery.h"

#include <algorithm>
#include <numeric>

#include "engine/os/storage/json.h"
#include "level_forge/chance.h"

namespace lumbrel::Forge {

Gallery::Gallery(const std::filesystem::path& folder) {
    for (const auto& file : Files::List(folder, ".txt")) pictures_.emplace_back(file);
    if (pictures_.empty()) throw FileError(folder, "there are no pictures");
    std::stable_sort(pictures_.begin(), pictures_.end(),
                     [](const Picture& a, const Picture& b) { return a.cubeCount() < b.cubeCount(); });
    ReadPlaces(folder / "places.json");

    std::vector<int> unplaced(pictures_.size());
    std::iota(unplaced.begin(), unplaced.end(), 0);
    for (const auto& [place, picture] : hung_) std::erase(unplaced, picture);

    // Each mode starts on its own half of the pictures, from small to large, so that a player of both
    // keeps meeting new ones.
    std::size_t half = 0;
    for (const Course& course : Courses()) {
        if (!course.hasPictures) continue;
        std::vector<int> deck;
        // With five unplaced pictures, the first course with pictures gets 0, 2, 4, 1, 3 and the
        // next one 1, 3, 0, 2, 4.
        for (const std::size_t first : {half, 1 - half}) {
            for (std::size_t i = first; i < unplaced.size(); i += 2) deck.push_back(unplaced[i]);
        }
        Hang(course, deck);
        half = 1 - half;
    }
}

void Gallery::ReadPlaces(const std::filesystem::path& file) {
    const Json places = Json::Load(file);
    for (const auto& [modeName, levels] : places.members()) {
        const auto mode = EnumHelper<GameMode>::Parse(modeName);
        if (!mode) levels.Fail("there is no such mode");
        for (const auto& [pictureName, level] : levels.members()) {
            const auto picture = std::ranges::find(pictures_, pictureName, &Picture::name);
            if (picture == pictures_.end()) level.Fail("there is no such picture");
            hung_[{*mode, level.As<int>()}] = static_cast<int>(picture - pictures_.begin());
        }
    }
}

void Gallery::Hang(const Course& course, std::vector<int> deck) {
    // Seeded by the mode alone, so the shuffles do not differ from run to run.
    Random random(static_cast<std::uint64_t>(course.mode));
    std::vector<int> shown;
    for (int level = 1; level <= course.levelCount(); ++level) {
        if (!course.IsBonusLevel(level)) continue;
        if (deck.empty()) {
            // Only the half that was seen longest ago comes again.
            const auto middle = shown.begin() + (std::ssize(shown) + 1) / 2;
            // Of five shown, the three oldest return and the last two are held back from the
            // shuffle. Rounding up lets a single shown picture refill the deck.
            deck.assign(shown.begin(), middle);
            shown.erase(shown.begin(), middle);
            Shuffle(deck, random);
        }
        // A level with a fixed place keeps it, and the top of the deck waits for the next free
        // level.
        const auto [place, wasFree] = hung_.try_emplace({course.mode, level}, deck.at(0));
        if (wasFree) deck.erase(deck.begin());
        shown.push_back(place->second);
    }
}

}  // namespace lumbrel::Forge
