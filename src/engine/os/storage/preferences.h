// The player's key-value store: preferences.json in the data folder, read at first use. A setter takes
// effect at once; only Flush makes it last. A key that is missing, or holds another type, reads as the
// fallback. A value that no getter could give (a list, an object, a flag, null, or a number beyond an int's
// or a float's range) is logged and left out, and costs only itself; a copy of the file keeps it.
#pragma once

#include <string>
#include <string_view>

namespace lumbrel::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteAll();

// A failure is logged, leaves the file as it was and gives false.
bool Flush();

// Forgets what is in memory: the next use reads the file again.
void Close();

// For a value that the caller cannot read and a Flush would write over: keeps a copy of the file as a damaged
// one is kept. The store goes on as it is.
void KeepCopy(std::string_view cause);

}  // namespace lumbrel::Preferences
