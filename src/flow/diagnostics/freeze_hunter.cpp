/*
 * Each ping marks the main thread alive, and stops the watchdog once GlobalConfig::FreezeHunterOn
 * is off.
 */
#include "flow/diagnostics/freeze_hunter.h"

#include "core/global_config.h"

namespace lumbrel {

void FreezeHunter::PingFromMainThread() {
    if (!GlobalConfig::FreezeHunterOn && active) Stop();
    isMainThreadAlive = true;
}

}  // namespace lumbrel
