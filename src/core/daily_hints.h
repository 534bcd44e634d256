// The daily gift of hint credits.
#pragma once

namespace lumbrel::DailyHints {

// On a later calendar day than the last call's, raises the credits to GlobalConfig::DailyHintCredits.
void TopUp();

}  // namespace lumbrel::DailyHints
