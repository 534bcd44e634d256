#include "core/daily_hints.h"

#include <algorithm>
#include <climits>

#include "core/global_config.h"
#include "core/local_save.h"
#include "core/shared_data.h"

namespace lumbrel::DailyHints {

void TopUp() {
    constexpr std::string_view kLastCheckKey = "DailyHintsCheckTime";
    const DateTime now = Calendar::Now();
    if (now.DaysSince(LocalSave::GetDateTime(kLastCheckKey, DateTime())) > 0) {
        // Summed wide, since the remote configuration can make the setting any number at all.
        const std::int64_t toppedUp = std::int64_t{SharedData::skipsExpense} + GlobalConfig::DailyHintCredits;
        SharedData::skipsIncome =
            static_cast<int>(std::clamp<std::int64_t>(toppedUp, SharedData::skipsIncome, INT_MAX));
    }
    LocalSave::SetDateTime(kLastCheckKey, now);
}

}  // namespace lumbrel::DailyHints
