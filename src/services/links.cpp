/*
 * Opens web pages in the system's browser once the address has passed a check, and falls back on a
 * shipped page for the privacy policy.
 */
#include "services/links.h"

#include <algorithm>

#include "core/global_config.h"
#include "engine/os/application.h"
#include "engine/os/log.h"

namespace lumbrel {

bool Links::CanOpen(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // The unsigned type matters: as negative chars, the bytes of non-ASCII letters would count as
    // below a space.
    const auto isSpaceOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return url.size() > kScheme.size() && url.starts_with(kScheme)
           && std::ranges::none_of(url, isSpaceOrControl);
}

bool Links::Open(const std::string& url) {
    if (url.empty()) return false;
    if (!CanOpen(url)) {
        Log::Warning("A link that is not https was not opened");
        return false;
    }
    Application::OpenUrl(url);
    return true;
}

void Links::OpenPrivacyPolicy() {
    if (!Open(GlobalConfig::PrivacyPolicyLink)) onShowShippedPrivacyPage();
}

}  // namespace lumbrel
