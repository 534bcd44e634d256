// Every text of the interface, by language and key. Its source is a table with a row for each key: the key,
// a note for translators, then a cell for each language.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text/language.h"

namespace lumbrel {

class TextsTable {
public:
    struct LanguageData {
        // Lets a key be looked up without copying it.
        struct KeyHash : std::hash<std::string_view> {
            using is_transparent = void;
        };

        std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> lines;
    };

    static constexpr std::string_view LinesSplitter = "\r\n";
    static constexpr std::string_view LangSplitter = "\t";

    // The columns after the key and the note.
    static constexpr std::array LanguagesTableOrder = {
        Language::English,  Language::German,     Language::Russian,        Language::Ukrainian,
        Language::French,   Language::Spanish,    Language::Italian,        Language::Portuguese_Brazilian,
        Language::Japanese, Language::Korean,     Language::Chinese_Simple, Language::Chinese_HongKong,
        Language::Turkish,  Language::Indonesian, Language::Hindi,          Language::Arabic,
        Language::Polish};

    // Indexed by Language.
    std::array<LanguageData, kLanguageCount> languages;

    // A repeated key or a short row is logged and ends the loading; what was read before it stays.
    void Load(std::string_view text);

    // Null when that language has no such text.
    const std::string* Find(Language language, std::string_view key) const;

private:
    void LoadRow(std::string_view row);
};

}  // namespace lumbrel
