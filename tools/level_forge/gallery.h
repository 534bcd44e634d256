// All the pictures, and which bonus level shows which.
#pragma once

#include <map>

#include "level_forge/curriculum.h"
#include "level_forge/picture.h"

namespace lumbrel::Forge {

class Gallery {
public:
    // Reads every picture in the folder, and its places.json: the levels that must show a certain one,
    // as those do that an achievement is named after. Throws FileError.
    explicit Gallery(const std::filesystem::path& folder);

    const Picture& At(GameMode mode, int level) const { return pictures_[hung_.at({mode, level})]; }

private:
    void ReadPlaces(const std::filesystem::path& file);
    void Hang(const Course& course, std::vector<int> deck);

    std::vector<Picture> pictures_;  // the smallest first
    std::map<std::pair<GameMode, int>, int> hung_;
};

}  // namespace lumbrel::Forge
