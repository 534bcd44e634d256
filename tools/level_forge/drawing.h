// The text files in which outlines and pictures are drawn: paragraphs of lines, a character a cell.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace lumbrel::Forge {

using Paragraph = std::vector<std::string>;

// Empty lines part the paragraphs, and lines that start with "//" are left out.
std::vector<Paragraph> ReadParagraphs(const std::filesystem::path& file);

class Drawing {
public:
    static constexpr char kBlank = '.';

    // The first row is the top. Throws FileError unless the rows make a rectangle of at most `maxSide`.
    Drawing(std::span<const std::string> rows, int maxSide, const std::filesystem::path& file);

    Vec2i size() const { return {rows_[0].size(), rows_.size()}; }
    char operator[](Vec2i cell) const { return rows_[cell.y][cell.x]; }

    // The cells that are not blank.
    std::vector<Vec2i> Marks() const;

private:
    std::vector<std::string> rows_;  // from the bottom up
};

}  // namespace lumbrel::Forge
