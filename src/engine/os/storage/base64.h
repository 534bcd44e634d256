// Bytes as text, in the standard alphabet with padding.
#pragma once

#include "engine/os/storage/files.h"

namespace lumbrel::Base64 {

std::string Encode(ByteView bytes);

// Skips white space. Throws std::invalid_argument for any other text that is not Base64.
Bytes Decode(std::string_view text);

}  // namespace lumbrel::Base64
