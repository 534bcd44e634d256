/*
 * Tests the table of texts, the composing of localized strings, the choice of language and the
 * components that keep a label in step with it. Row builds lines whose cells name their own
 * language, so an expected "a German" also tells which column was read.
 */
#include "core/text/locale.h"

#include <gmock/gmock.h>

#include "core/shared_consts.h"
#include "core/text/arabic_shaper.h"
#include "core/text/label_components.h"
#include "core/text/system_font.h"
#include "core/text/texts_table.h"
#include "core/text/ui_localized_text.h"
#include "engine/os/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "support/log_capture.h"

namespace lumbrel {
namespace {

// A row whose cells are `stem` followed by the column's language.
std::string Row(std::string_view key, std::string_view stem) {
    // Row("A", "a ") gives the key, a note cell, then one cell per column, such as "a Polish" in
    // the Polish one.
    std::string row = fmt::format("{}\tnote", key);
    for (const Language language : TextsTable::LanguagesTableOrder)
        row += fmt::format("\t{}{}", stem, Name(language));
    return row + "\r\n";
}

TEST(TextsTable, KeepsWhatWasReadBeforeAFault) {
    // Two faults: a row with too few cells, and a key that is already in the table.
    for (const std::string& fault : {std::string("Short\tnote\tone\ttwo\r\n"), Row("A", "again ")}) {
        LogCapture log;
        TextsTable table;
        table.Load("\r\nlonely\r\n\tno key\r\n" + Row("A", " a ") + fault + Row("B", "b "));
        // The leading space shows that cells are not trimmed. B comes after the fault and is not
        // found, so reading stops there.
        EXPECT_EQ(*table.Find(Language::Polish, "A"), " a Polish");
        EXPECT_EQ(table.Find(Language::English, "B"), nullptr);
        EXPECT_EQ(table.Find(Language::System, "A"), nullptr);
        // One error in all, so the empty line, the lone cell and the line without a key are passed
        // over silently.
        EXPECT_EQ(log.errors.size(), 1);
    }
}

TEST(Locale, ComposesTextsWithEnglishAsTheFallback) {
    // The last row has one text cell, the English one, which German and Arabic then fall back on.
    Locale::Init(Row("A", "a ") + "Short\tnote\tonly English\u064E 12");
    Locale::SetLanguage(Language::German);
    // A key in brackets becomes its text and an unknown or empty one becomes nothing, while an
    // unclosed or stray bracket is kept.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<[A], [Short]!", "<a German, only English\u064E 12!"},
        {"[A] [A", "a German [A"},
        {"][][Unknown]", "]"}};
    for (const auto& [composed, shown] : cases) EXPECT_EQ(LocaleStringFormat::Format(composed), shown);

    Locale::SetLanguage(Language::Arabic);
    // Under Arabic the string is shaped on the way out: the vowel mark U+064E goes and the digits
    // stay. The options in the next check turn both round.
    EXPECT_EQ(Locale::GetString("Short"), "only English 12");
    EXPECT_EQ(ShapeArabic("بَ 12", {.showTashkeel = true, .useHinduNumbers = true}), "بَ ١٢");
}

TEST(Locale, FollowsTheDeviceUntilALanguageIsChosen) {
    // The country matters for Chinese, where TW falls to English, but PT still gives Brazilian
    // Portuguese. Belarusian leads to Russian, and a language without a match to English.
    const std::tuple<const char*, const char*, Language> devices[] = {
        {"pt", "PT", Language::Portuguese_Brazilian},
        {"zh", "TW", Language::English},
        {"zh", "SG", Language::Chinese_Simple},
        {"zh", "HK", Language::Chinese_HongKong},
        {"zh", "", Language::Chinese_Simple},
        {"be", "BY", Language::Russian},
        {"id", "ID", Language::Indonesian},
        {"sv", "SE", Language::English},
        {"", "", Language::English}};
    for (const auto& [code, country, shown] : devices) {
        Device::languageCode = code;
        Device::countryCode = country;
        Locale::CheckNewSystemLanguage();
        EXPECT_EQ(Locale::language(), shown) << code << "_" << country;
    }

    int changes = 0;
    const Connection counting = Locale::onLanguageChanged.Connect([&] { ++changes; });
    // English is already shown, so choosing it raises no signal, but from then on the device's
    // "de" is ignored.
    Locale::SetLanguage(Language::English);
    Device::languageCode = "de";
    Locale::CheckNewSystemLanguage();
    EXPECT_EQ(changes, 0);

    // One step for each entry of the order; 17 changes and an end at English show that the steps
    // go round.
    for (std::size_t i = 0; i < SharedConsts::LanguagesOrder.size(); ++i) Locale::SetNextLanguage();
    EXPECT_EQ(changes, 17);
    EXPECT_EQ(Locale::language(), Language::English);
}

TEST(Locale, LabelsFollowTheLanguage) {
    Locale::Init(Row("A", "a "));
    SystemFont::Load(SystemFont::FontType::Auto);
    EXPECT_EQ(SystemFont::font(), "Roboto");

    SceneObject& root = Scene::AddRoot("Root");
    RectTransform& rect = root.AddRect("Label");
    Text& label = rect.Add<Text>("", TextStyle{.alignment = Anchor::Bottom});
    // The last argument asks for capitals, hence "A ENGLISH" from the cell "a English".
    rect.Add<UILocalizedText>(label, "[A]", true);
    rect.Add<UITextArabicAlign>(label);
    rect.Add<UITextHelper>(label, FontSize::Crystals);
    rect.Add<UILangDependsScale>(std::vector<UILangDependsScale::LanguageScale>{{Language::Arabic, 0.8f}});
    const SceneObject& beside = root.AddRect("Beside").Add<UITextSticking>(label).object();
    // The components do their work in the scene's update, so the label is checked only after one.
    Scene::Update();
    EXPECT_EQ(label.text(), "A ENGLISH");
    EXPECT_EQ(label.style.alignment, Anchor::BottomLeft);
    EXPECT_EQ(label.style.size, 48);

    Locale::SetLanguage(Language::Arabic);
    Scene::Update();
    EXPECT_EQ(label.text(), "A ARABIC");
    EXPECT_EQ(label.style.alignment, Anchor::BottomRight);
    EXPECT_EQ(rect.localScale(), Vec3(0.8f));
    // The neighbour sits where the label's text ends, so it has to move when the new language
    // changes the width.
    EXPECT_FLOAT_EQ(beside.localPosition().x, label.preferredWidth());
}

}  // namespace
}  // namespace lumbrel
