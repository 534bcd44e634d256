// The texts table that ships, against the code that asks for its keys.
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "core/text/locale.h"
#include "core/text/texts_table.h"
#include "engine/os/storage/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "support/log_capture.h"

namespace lumbrel {
namespace {

// What stands between each `open` and the `close` after it.
std::vector<std::string> Enclosed(const std::string& text, char open, char close) {
    // Pairs do not nest and text after an unmatched opening sign is dropped: "{0} of {1" gives
    // just "0".
    std::vector<std::string> found;
    // npos + 1 wraps round to 0, so the first search starts at the first character.
    for (std::size_t end = std::string::npos;;) {
        const std::size_t begin = text.find(open, end + 1);
        // Searching from begin + 1 lets open and close be the same character, as with quotes.
        if (begin == std::string::npos || (end = text.find(close, begin + 1)) == std::string::npos)
            return found;
        found.push_back(text.substr(begin + 1, end - begin - 1));
    }
}

// The size is tested first, so text[0] exists. "Menu_Play" passes; "OK" is too short and "Menu
// Play" has a space.
bool IsName(const std::string& text) {
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return text.size() > 2 && std::isupper(text[0]) && std::ranges::all_of(text, isWordCharacter);
}

// Reads line by line, so an unpaired quote cannot shift the pairing on the lines below it.
std::vector<std::string> StringLiteralsOfTheGame() {
    const auto sources = std::filesystem::canonical(Files::Asset("")).parent_path() / "src";
    std::vector<std::string> literals;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (file.path().extension() != ".cpp") continue;
        std::istringstream lines(Files::ReadText(file));
        for (std::string line; std::getline(lines, line);) {
            // Cuts a trailing comment off first, so that words quoted there don't count. Without
            // "// " find gives npos and substr keeps the whole line.
            std::ranges::move(Enclosed(line.substr(0, line.find("// ")), '"', '"'),
                              std::back_inserter(literals));
        }
    }
    return literals;
}

// The log is declared before the table, so it also catches what loading reports. `english` is
// bound before the constructor body loads, so loading has to fill that element in place.
class ShippedTexts : public testing::Test {
protected:
    ShippedTexts() { table.Load(Files::ReadText(Files::Asset(Locale::kTextsAsset))); }
    ~ShippedTexts() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    LogCapture log;
    TextsTable table;
    const TextsTable::LanguageData& english = table.languages[static_cast<int>(Language::English)];
};

// Code names a key in brackets, or bare. A bare one is known by its family: the part up to the underscore.
TEST_F(ShippedTexts, HoldExactlyTheKeysThatTheCodeAsksFor) {
    // "Menu_Play" gives "Menu_". Without an underscore npos + 1 is 0 and the family is empty.
    const auto familyOf = [](const std::string& key) { return key.substr(0, key.find('_') + 1); };
    std::set<std::string> keys, families;
    for (const auto& [key, text] : english.lines) {
        keys.insert(key);
        // An empty family would make each capitalised literal without an underscore look like a
        // key.
        if (!familyOf(key).empty()) families.insert(familyOf(key));
    }

    std::set<std::string> asked;
    for (const std::string& literal : StringLiteralsOfTheGame()) {
        // A misspelt key of a known family lands in the set and fails the comparison; other
        // capitalised words are passed over.
        if (IsName(literal) && families.contains(familyOf(literal))) asked.insert(literal);
        std::ranges::copy_if(Enclosed(literal, '[', ']'), std::inserter(asked, asked.end()), IsName);
    }
    // Works both ways: a key that no code asks for fails just like one missing from the table.
    EXPECT_THAT(asked, testing::ContainerEq(keys));
}

TEST_F(ShippedTexts, AreTranslatedWithTheirBlanksAndHaveAllTheirGlyphs) {
    Text& label = Scene::AddRoot("Root").AddRect("Label").Add<Text>();
    for (const Language language : TextsTable::LanguagesTableOrder) {
        Locale::SetLanguage(language);
        for (const auto& [key, original] : english.lines) {
            SCOPED_TRACE(fmt::format("{} in {}", key, Name(language)));
            const std::string& text = *table.Find(language, key);
            // Short texts, up to 16 bytes, may be the same in two languages; a longer one equal to
            // the English counts as untranslated.
            const bool isSentence = original.size() > 16;
            EXPECT_FALSE(text.empty() || (isSentence && language != Language::English && text == original));
            // A translation may reorder its blanks, but not drop, add or repeat one.
            EXPECT_THAT(Enclosed(text, '{', '}'),
                        testing::UnorderedElementsAreArray(Enclosed(original, '{', '}')));
            // Tags must keep their order as well, since an opening one has to precede its closing
            // one.
            EXPECT_EQ(Enclosed(text, '<', '>'), Enclosed(original, '<', '>'));
            label.setText(text);
            EXPECT_EQ(label.missingGlyphs(), 0);
        }
    }
}

}  // namespace
}  // namespace lumbrel
