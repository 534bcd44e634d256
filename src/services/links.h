// The ways out of the game to a web page. Addresses come from settings that a remote document can change.
#pragma once

#include <string>

#include "engine/scene/signal.h"

namespace lumbrel {

struct Links {
    // Only an https address is ever opened.
    static bool CanOpen(std::string_view url);

    // Shows the address in the system's browser. Of those that cannot be opened, an empty one is passed over
    // in silence and any other is logged.
    static bool Open(const std::string& url);

    // GlobalConfig::PrivacyPolicyLink, or the shipped page when that cannot be opened.
    static void OpenPrivacyPolicy();
    static inline Signal<> onShowShippedPrivacyPage;
};

}  // namespace lumbrel
