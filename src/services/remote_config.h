// Overwrites settings of GlobalConfig from a document on the game's configuration host:
//
//     <check sum>{"Shared": {"GlobalConfig.InitialSkips": 4}, "<version>": {...}}
#pragma once

#include <string>
#include <string_view>

namespace lumbrel {

struct RemoteConfig {
    // Blocks for up to a second. Whatever goes wrong is logged and ends the loading; what was set stays.
    static void Load();

    // The same for a document that has arrived.
    static void Apply(std::string_view document);

    // The check sum of a body in UTF-8, as it must stand in front of it.
    static std::string CalcHash(std::string_view body);
};

}  // namespace lumbrel
