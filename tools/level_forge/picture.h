// A picture that a bonus level's solved towers make. Its file has two paragraphs:
//
//     set D0       the visual set behind it
//     y Yellow0    a line for each letter of the drawing, with its tower colour
//
//     .yy.
//     yyyy         upright, as it is shown when solved
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "level_forge/layout.h"

namespace lumbrel::Forge {

class Picture {
public:
    // Throws FileError.
    explicit Picture(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    int cubeCount() const { return ground_.OpenCount(); }

    // One way of cutting it into towers, or nothing if this try left a cell bare or a tower out of sight.
    // A gentle cut has as few towers as it can that fit in a wrong direction; one with a wished luck leaves
    // as many of them as bring its luck near that.
    std::optional<Board> Split(bool gentle, Random& random, std::optional<double> luck = std::nullopt) const;

    // Whether the solved board is this picture, upright.
    bool IsShownBy(const Board& board) const;

private:
    std::string name_;
    VisualSetId visualSet_ = VisualSetId::Undefined;
    Layout ground_;
};

}  // namespace lumbrel::Forge
