/*
 * Downloads a document of settings and writes them over fields of GlobalConfig. Load fetches the
 * text; Apply checks its hash, parses it and walks two sections, in which SetValue finds each key
 * in kSettings and that entry's function converts the value to the field's type. A thrown failure
 * ends in the log instead of reaching the caller: what was already stored stays, and the entries
 * after it are not applied.
 */
#include "services/remote_config.h"

#include <strings.h>

#include <cmath>

#include "core/global_config.h"
#include "engine/os/application.h"
#include "engine/os/log.h"
#include "engine/os/storage/json.h"
#include "engine/text/utf16.h"
#include "lib/web_client_with_timeout.h"
#include "services/services_config.h"

namespace lumbrel {
namespace {

constexpr int kTimeoutMs = 1000;
constexpr std::string_view kTypeName = "GlobalConfig";
// Of a list or a section. Each entry is logged, and a mebibyte of them would hold up the start.
constexpr std::size_t kMostEntries = 256;

// ---- Conversions. Each stores the value, or throws with the setting as it was, and gives it as text.

std::string Convert(const Json& value, bool& setting) {
    // Words match in any letter case, so "TRUE", 1 and true all switch a setting on.
    const auto says = [&value](const char* word) {
        return value.isString() && strcasecmp(value.text().c_str(), word) == 0;
    };
    if (says("True") || says("False")) {
        setting = says("True");
    } else {
        setting = value.isNumber() ? value.As<double>() != 0 : value.As<bool>();
    }
    return setting ? "True" : "False";
}

std::string Convert(const Json& value, int& setting) {
    const double rounded = std::nearbyint(value.As<double>());  // halves go to the even neighbour
    // Checked before the cast, which is undefined for a double that an int cannot hold. The
    // rounded value counts: 2147483647.4 passes as the greatest int, while 2147483647.5 rounds up
    // and fails.
    if (rounded < INT32_MIN || rounded > INT32_MAX) value.Fail("the number is out of range");
    setting = static_cast<int>(rounded);
    return std::to_string(setting);
}

std::string Convert(const Json& value, float& setting) {
    setting = value.As<float>();
    return fmt::format("{}", setting);
}

std::string Convert(const Json& value, std::string& setting) {
    return setting = value.text();
}

template <NamedEnum T>
std::string Convert(const Json& value, T& setting) {
    const std::optional<T> member =
        EnumHelper<T>::Parse(value.isString() ? value.text() : std::to_string(value.As<int>()));
    if (!member) value.Fail("no such member of the enumeration");
    setting = *member;
    return std::string(Name(setting));
}

template <class T>
std::string Convert(const Json& value, std::vector<T>& setting) {
    if (!value.isArray()) Log::Error("RemoteConfig: Value is not a list");
    if (value.items().size() > kMostEntries) value.Fail("the list is too long");
    // The elements are built aside and moved in once the last has converted. If the third of five
    // throws, the setting keeps its whole old list.
    std::vector<T> elements(value.items().size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Log::Info("RemoteConfig: [{0}] = {1}", i, Convert(value.items()[i], elements[i]));
    }
    setting = std::move(elements);
    return fmt::format("a list of {}", setting.size());
}

// Lets a field of this type stand in kSettings, where each entry needs a Convert that fits.
std::string Convert(const Json& value, std::map<GameMode, int>&) {
    value.Fail("a map cannot be set");
}

// ---- The registry

struct Setting {
    // The field's own name, spelled out by SETTING, so renaming a field in GlobalConfig also
    // changes the key that documents must use.
    std::string_view name;
    std::string (*set)(const Json& value);
    bool isSecret = false;
};

// clang-format off
#define SETTING(field) #field, [](const Json& value) { return Convert(value, GlobalConfig::field); }
constexpr bool kSecret = true;

constexpr Setting kSettings[] = {
    {SETTING(DebugLevelsLoop)},
    {SETTING(DebugHotKeys)},
    {SETTING(DebugSoundProducersBuild)},
    {SETTING(DebugLogs)},
    {SETTING(DebugNoAds)},
    {SETTING(DebugNoAnalytics)},
    {SETTING(DebugNoHintButton)},
    {SETTING(DebugNoRateUs)},
    {SETTING(GameName)},
    {SETTING(RemoteConfigUrl)},
    {SETTING(FreezeHunterOn)},
    {SETTING(FrameRateProfilerOn)},
    {SETTING(InitialSkips)},
    {SETTING(DailyHintCredits)},
    {SETTING(AvailableModes)},
    {SETTING(MainMenuModes)},
    {SETTING(TotalAvailableLevels)},
    {SETTING(SkinsOrderInStore)},
    {SETTING(AllSkins)},
    {SETTING(CheckAdsPeriodSec)},
    {SETTING(MoPubRewardedAdId), kSecret},
    {SETTING(FlurryApiKey1), kSecret},
    {SETTING(FlurryApiKey2), kSecret},
    {SETTING(FlurryApiKey3), kSecret},
    {SETTING(FlurryApiKey4), kSecret},
    {SETTING(FlurryApiKey5), kSecret},
    {SETTING(GpgNoUIPromtAtStart)},
    {SETTING(LevelsBetweenAppReviewPopup)},
    {SETTING(AppReviewMinLevel)},
    {SETTING(PrivacyPolicyLink)},
    {SETTING(RateUsUrl)},
};
#undef SETTING
// clang-format on

void SetValue(std::string_view key, const Json& value) {
    // The last dot splits "GlobalConfig.GameName" into type and field. A key without a dot throws
    // and stops Apply, while an unknown type or field is logged and the next entry still gets its
    // turn.
    const std::size_t dot = key.rfind('.');
    if (dot == std::string_view::npos) value.Fail("the key names no type");
    const std::string_view typeName = key.substr(0, dot);
    const std::string_view fieldName = key.substr(dot + 1);

    const auto setting = std::ranges::find(kSettings, fieldName, &Setting::name);
    if (typeName != kTypeName) {
        Log::Error("RemoteConfig: Can't find type: {}", typeName);
    } else if (setting == std::end(kSettings)) {
        Log::Error("RemoteConfig: Can't find field: {}", fieldName);
    } else {
        const std::string stored = setting->set(value);
        Log::Info("RemoteConfig: {} = {}", key, setting->isSecret ? "(hidden)" : stored);
    }
}

void TryLoadVersion(const Json& root, std::string_view name) {
    const Json* const section = root.Find(name);
    if (!section || !section->isObject()) return;
    if (section->members().size() > kMostEntries) section->Fail("the section is too long");
    for (const auto& [key, value] : section->members()) SetValue(key, value);
}

std::string_view CheckedBody(std::string_view document) {
    const std::size_t brace = document.find('{');
    if (brace == std::string_view::npos) throw std::runtime_error("The document has no body");
    const std::string_view body = document.substr(brace);
    // Everything before the first brace is the hash, compared as exact text: a space or line break
    // ahead of the brace, or a lower-case hex letter, makes it fail.
    if (document.substr(0, brace) != RemoteConfig::CalcHash(body)) throw std::runtime_error("Wrong hash");
    return body;
}

}  // namespace

void RemoteConfig::Load() {
    if (GlobalConfig::RemoteConfigUrl.empty()) return;
    try {
        Apply(WebClientWithTimeout{kTimeoutMs}.DownloadString(GlobalConfig::RemoteConfigUrl));
    } catch (const std::exception& failure) {
        Log::Error("RemoteConfig: {}", failure.what());
    }
}

void RemoteConfig::Apply(std::string_view document) {
    try {
        const Json root = Json::Parse(CheckedBody(document));
        TryLoadVersion(root, "Shared");
        // Comes second so that it wins: DebugLogs false in Shared and true under the running
        // version ends as true.
        TryLoadVersion(root, Application::version());
    } catch (const std::exception& failure) {
        Log::Error("RemoteConfig: {}", failure.what());
    }
}

// Works on UTF-16 units, not bytes, and whatever writes the document must follow the same steps.
// Each unit is mixed with one code unit picked by its position and another picked by its value.
// The code must not be empty, since both picks take a remainder by its size.
std::string RemoteConfig::CalcHash(std::string_view body) {
    const std::u16string& code = ServicesConfig::checksumCode;
    const std::u16string units = ToUtf16(body);
    std::uint64_t hash = ServicesConfig::checksumSeed;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t b = units[i];
        const std::uint32_t c = code[i % code.size()];
        const std::uint32_t d = code[b % code.size()];
        // With b, c and d of 65, 66 and 67 this adds 287628. With 2000 for each, the sum wraps to
        // 3705038704, which as a signed number is -589928592, so the hash goes down.
        hash += static_cast<std::int32_t>(b + c + d + b * c * d);  // wraps at 32 bits, and keeps its sign
    }
    return fmt::format("{:X}", hash);
}

}  // namespace lumbrel
