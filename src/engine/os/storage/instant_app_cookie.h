// The bytes that a trial version of the game left for the installed one: a file in the data folder.
#pragma once

#include "engine/os/storage/files.h"

namespace lumbrel::InstantAppCookie {

// Empty when there is none. Both throw on a file that is there and cannot be read or removed.
Bytes Get();
void Clear();

}  // namespace lumbrel::InstantAppCookie
