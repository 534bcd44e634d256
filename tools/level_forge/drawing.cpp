/*
 * Splits a text file into paragraphs and turns one paragraph into a grid of characters. The rows
 * are stored in reverse, so y = 0 is the bottom row and cells count upwards.
 */
#include "level_forge/drawing.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/os/storage/files.h"

namespace lumbrel::Forge {

std::vector<Paragraph> ReadParagraphs(const std::filesystem::path& file) {
    std::vector<Paragraph> paragraphs(1);
    std::istringstream text(Files::ReadText(file));
    for (std::string line; std::getline(text, line);) {
        if (line.empty()) {
            paragraphs.emplace_back();
        } else if (!line.starts_with("//")) {
            paragraphs.back().push_back(line);
        }
    }
    // Two empty lines in a row, or one at either end of the file, leave an empty paragraph behind;
    // callers get only those with lines.
    std::erase(paragraphs, Paragraph{});
    return paragraphs;
}

Drawing::Drawing(std::span<const std::string> rows, int maxSide, const std::filesystem::path& file)
    : rows_(rows.rbegin(), rows.rend()) {
    // Both size() and the width check read the first row, so this has to come before them.
    if (rows.empty()) throw FileError(file, "a drawing is missing");
    for (const std::string& row : rows) {
        if (row.size() != rows[0].size())
            throw FileError(file, fmt::format("the row \"{}\" is not as long as the first", row));
    }
    if (size().x > maxSide || size().y > maxSide) {
        throw FileError(file, fmt::format("a drawing is larger than {0} x {0}", maxSide));
    }
}

std::vector<Vec2i> Drawing::Marks() const {
    std::vector<Vec2i> cells;
    for (int y = 0; y < size().y; ++y) {
        for (int x = 0; x < size().x; ++x) {
            if ((*this)[{x, y}] != kBlank) cells.emplace_back(x, y);
        }
    }
    return cells;
}

}  // namespace lumbrel::Forge
