// What the game asks of the machine it runs on. The back end fills these in; a repeatable run sets them.
#pragma once

#include <string>
#include <string_view>

#include "engine/os/screen.h"

namespace lumbrel {

enum class Platform { Linux, Android, IOS };

struct Device {
    static constexpr Platform platform = Platform::Linux;

    // The default locale: "pt" and "BR". Either may be empty.
    static inline std::string languageCode = "en";
    static inline std::string countryCode = "US";
    // From a name such as "pt_BR.UTF-8".
    static void SetLocale(std::string_view name);

    static inline bool isNetworkReachable = true;

    // How the device is held; Unknown when it lies flat or has no sensor.
    static inline ScreenOrientation orientation = ScreenOrientation::Unknown;
};

}  // namespace lumbrel
