/*
 * Keeps typed values under text keys in one map, which the first call that needs it fills from the
 * JSON file. The getters, the setters, DeleteAll and Flush reach the map through Store(), so any
 * of them can cause that read. Changes stay in memory until Flush writes the whole map; Close
 * drops the map, and with it whatever was not flushed.
 */
#include "engine/os/storage/preferences.h"

#include <cmath>
#include <map>
#include <optional>

#include "engine/os/log.h"
#include "engine/os/storage/data_file.h"

namespace lumbrel::Preferences {
namespace {

constexpr std::string_view kFileName = "preferences.json";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::optional<Values> store;

Value ReadValue(const Json& json) {
    // Integers are tested first so that 3 is held as an int, where GetInt finds it; 3.5 goes on to
    // become a float.
    if (json.isInteger()) return json.As<int>();
    if (json.isNumber()) return json.As<float>();
    if (!json.isString()) json.Fail("expected a number or a text");
    return json.text();
}

Values& Store() {
    if (!store) {
        // The map is in place before the read, so the store is empty rather than absent when the
        // callback does not get to fill it.
        store.emplace();
        DataFile::Read(kFileName, [](const Json& file) {
            Values values;
            bool isAnyLeftOut = false;
            for (const auto& [key, value] : file.members()) {
                try {
                    values[key] = ReadValue(value);
                } catch (const FileError& bad) {
                    Log::Error("{}; it reads as its default", bad.what());
                    isAnyLeftOut = true;
                }
            }
            store = std::move(values);
            // The next Flush drops what was left out, which may be something edited by hand.
            if (isAnyLeftOut) DataFile::KeepCopy(kFileName, "a value was left out");
        });
    }
    return *store;
}

template <class T>
const T* Find(std::string_view key) {
    const auto entry = Store().find(key);
    // Nothing is converted: get_if gives null when the key holds another type, so an int 3 asked
    // for by GetFloat reads as the fallback.
    return entry == Store().end() ? nullptr : std::get_if<T>(&entry->second);
}

// Counters are set on every move, so a key that is there already costs no allocation.
void Set(std::string_view key, Value value) {
    if (const auto entry = Store().find(key); entry != Store().end()) {
        // The type goes with the value, so a key that held a number can come to hold a text.
        entry->second = std::move(value);
    } else {
        Store().emplace(key, std::move(value));
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* const value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* const value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* const value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

// A NaN or an infinity is dropped silently, and the key keeps the value it had.
void SetFloat(std::string_view key, float value) {
    // JSON has no way to write the others, and one of them would cost the whole file.
    if (std::isfinite(value)) Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteAll() {
    Store().clear();
}

bool Flush() {
    Json::Object members;
    for (const auto& [key, value] : Store()) {
        members.push_back({key, std::visit([](const auto& held) { return Json(held); }, value)});
    }
    return DataFile::Write(kFileName, std::move(members));
}

void Close() {
    store.reset();
}

void KeepCopy(std::string_view cause) {
    DataFile::KeepCopy(kFileName, cause);
}

}  // namespace lumbrel::Preferences
