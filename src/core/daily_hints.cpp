#include "core/daily_hints.h"

#include <algorithm>

#include "core/global_config.h"
#include "core/local_save.h"
#include "core/shared_data.h"

namespace lumbrel::DailyHints {

void TopUp() {
    constexpr std::string_view kLastCheckKey = "DailyHintsCheckTime";
    const DateTime now = Calendar::Now();
    if (now.DaysSince(LocalSave::GetDateTime(kLastCheckKey, DateTime())) > 0) {
        SharedData::skipsIncome += std::max(GlobalConfig::DailyHintCredits - SharedData::totalSkips(), 0);
    }
    LocalSave::SetDateTime(kLastCheckKey, now);
}

}  // namespace lumbrel::DailyHints
