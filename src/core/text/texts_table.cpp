/*
 * Splits the table into rows and cells and files each text under its language and key, where Find
 * looks it up.
 */
#include "core/text/texts_table.h"

#include <stdexcept>
#include <vector>

#include "engine/os/log.h"
#include "engine/text/strings.h"

namespace lumbrel {
namespace {

constexpr std::size_t kFirstLanguageCell = 2;

}  // namespace

void TextsTable::Load(std::string_view text) {
    languages = {};
    try {
        for (const std::string_view row : Split(text, LinesSplitter)) LoadRow(row);
    } catch (const std::runtime_error& failure) {
        Log::Exception(failure);
    }
}

void TextsTable::LoadRow(std::string_view row) {
    const std::vector<std::string_view> cells = Split(row, LangSplitter);
    const std::string_view key = cells.front();
    // Rows without a key, or with nothing after it, hold no texts and are passed over.
    if (cells.size() < kFirstLanguageCell || key.empty()) return;

    std::size_t cell = kFirstLanguageCell;
    for (const Language language : LanguagesTableOrder) {
        // A full row has 19 cells: the key, the note and 17 languages. Further cells are ignored.
        if (cell == cells.size()) {
            throw std::runtime_error(fmt::format("Texts table: \"{}\" has no {} text", key, Name(language)));
        }
        // A repeated key already fails at the first language, so the earlier row's texts stay
        // whole.
        if (!languages[static_cast<std::size_t>(language)].lines.emplace(key, cells[cell++]).second) {
            throw std::runtime_error(fmt::format("Texts table: \"{}\" is there twice", key));
        }
    }
}

const std::string* TextsTable::Find(Language language, std::string_view key) const {
    if (!IsRealLanguage(language)) return nullptr;
    const auto& lines = languages[static_cast<std::size_t>(language)].lines;
    const auto line = lines.find(key);
    return line == lines.end() ? nullptr : &line->second;
}

}  // namespace lumbrel
