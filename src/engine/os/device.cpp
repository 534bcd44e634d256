/*
 * Cuts a locale name down to its language and country codes.
 */
#include "engine/os/device.h"

namespace lumbrel {

void Device::SetLocale(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@:"));
    if (name == "C" || name == "POSIX") name = "en";
    const std::size_t separator = name.find_first_of("_-");
    languageCode = name.substr(0, separator);
    // A name without a separator leaves the country empty, as "C", read as "en", does.
    countryCode = separator == name.npos ? "" : name.substr(separator + 1);
}

}  // namespace lumbrel
