// Data is collected only from players who are known to be outside the European Economic Area.
#pragma once

#include "lib/enum_helper.h"

namespace lumbrel {

struct EUChecker {
    LUMBREL_NESTED_ENUM(EEAState, int, Undefined, EEAorUnknown, NotEEA);

    // The stored answer. While there is none, asks the consent host, which blocks for up to three seconds.
    static EEAState EuCitizenOrUnknown();
};

struct AnalyticsConsent {
    static void Start();
    static void OnPersonalizedDataAllowed();
};

}  // namespace lumbrel
