/*
 * Compares hashes by their bytes; a value without one is not even equal to itself.
 */
#include "puzzle/logic/sub_level_so.h"

#include "engine/os/log.h"

namespace lumbrel::inline GameLogic {

bool BoardHash::operator==(const BoardHash& other) const {
    if (hash && other.hash) return *hash == *other.hash;
    Log::Warning("No hash");
    return false;
}

}  // namespace lumbrel::inline GameLogic
