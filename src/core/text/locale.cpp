/*
 * Holds the chosen and the shown language and resolves text keys against one table. SetLanguage
 * turns the choice into a language to show and, on a change, tells the typography first and then
 * the listeners, whose refreshed labels may depend on it. GetString looks up a single key, and
 * Format calls it for each bracketed key of a composed text. Lookups find nothing until Init has
 * filled the table.
 */
#include "core/text/locale.h"

#include <algorithm>

#include "core/shared_consts.h"
#include "core/text/arabic_shaper.h"
#include "core/text/system_language_helper.h"
#include "core/text/texts_table.h"
#include "engine/os/log.h"
#include "engine/os/storage/files.h"
#include "engine/text/typography.h"

namespace lumbrel {
namespace {

constexpr std::size_t kBuilderCapacity = 256;

TextsTable table;

// The device's language, or the nearest one that has texts.
Language ShownSystemLanguage() {
    const Language language = SystemLanguageHelper::GetLanguage();
    if (language == Language::Belorussian) return Language::Russian;
    return std::ranges::count(SharedConsts::LanguagesOrder, language) > 0 ? language : Language::English;
}

// The standard tag, by which glyphs and capitals are chosen.
std::string_view LanguageTag(Language language) {
    // The table of codes has the former "in" here.
    if (language == Language::Indonesian) return "id";
    return IsRealLanguage(language) ? LanguageCodes::Codes[static_cast<std::size_t>(language)] : "en";
}

}  // namespace

void Locale::Init(std::string_view texts) {
    table.Load(texts);
}

void Locale::InitShipped() {
    const std::filesystem::path file = Files::Asset(kTextsAsset);
    Init(Files::ReadText(file));
    // Load logs a bad table instead of throwing, so missing English lines are the sign that it
    // failed.
    if (table.languages[static_cast<int>(Language::English)].lines.empty())
        throw FileError(file, "holds no texts");
}

void Locale::SetLanguage(Language chosen) {
    const Language previous = language_;
    choosenLanguage_ = chosen;
    language_ = chosen == Language::System ? ShownSystemLanguage() : chosen;
    // The choice is stored even so: going from System to English on an English device raises no
    // signal, but stops following the device.
    if (language_ == previous) return;

    Typography::setLanguage(LanguageTag(language_));
    Log::Info("Language changed to: {}", Name(language_));
    onLanguageChanged();
}

void Locale::SetNextLanguage() {
    const auto& cycle = SharedConsts::LanguagesOrder;
    // A shown language outside the cycle leads to the first entry, as does the last one in it.
    auto next = std::ranges::find(cycle, language_);
    if (next != std::end(cycle)) ++next;
    SetLanguage(next == std::end(cycle) ? cycle[0] : *next);
}

void Locale::CheckNewSystemLanguage() {
    if (choosenLanguage_ == Language::System) SetLanguage(Language::System);
}

std::string Locale::GetString(std::string_view id) {
    const std::string* text = table.Find(language_, id);
    if (!text) text = table.Find(Language::English, id);
    if (!text) return {};
    if (language_ != Language::Arabic) return *text;
    return ShapeArabic(*text, {.showTashkeel = false, .useHinduNumbers = false});
}

const std::string& Locale::regionCode() {
    static const std::string code = SystemLanguageHelper::GetRegionCode();
    return code;
}

std::string Locale::GetSystemLangAndRegionCode() {
    return SystemLanguageHelper::GetLanguageAndRegionCode();
}

std::string LocaleStringFormat::Format(std::string_view text) {
    static std::string builder(kBuilderCapacity, '\0');
    builder.clear();
    while (true) {
        const std::size_t open = text.find('[');
        const std::size_t close = text.find(']', open);
        // Without a '[' open is npos, and the search for ']' from there fails too, so one test
        // covers both cases. An unclosed bracket is copied as it stands.
        if (close == std::string_view::npos) return builder.append(text);

        // In "[Level] 12" open is 0 and close is 6, which leaves " 12" for the next pass.
        builder.append(text.substr(0, open));
        builder.append(Locale::GetString(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
}

}  // namespace lumbrel
