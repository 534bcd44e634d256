// The addresses, accounts and keys of the outside services, from config/services.json under the assets.
// Most of them become settings of GlobalConfig; the rest are here, where no remote document can reach them.
#pragma once

#include <filesystem>
#include <string>

namespace lumbrel {

struct ServicesConfig {
    static constexpr std::size_t kChecksumCodeLength = 7;

    // When set, this file's members replace those of the shipped one.
    static inline std::filesystem::path file;

    // Throws FileError.
    static void Load();

    static inline std::string consentUrl;
    static inline std::u16string checksumCode = std::u16string(kChecksumCodeLength, u' ');
    static inline int checksumSeed = 1;
};

}  // namespace lumbrel
