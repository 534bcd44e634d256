// The player's lasting state as one record, for the settings store and the cloud: a four-byte version header
// and a JSON text. Loading merges into the running game, so that the better progress always wins.
#pragma once

#include <string>
#include <string_view>

#include "engine/os/storage/files.h"

namespace lumbrel {

class GameStateSerialization {
public:
    // The record of the state as it is at the call. Each call builds it afresh, which costs a small share of
    // the save's writing to disk; a record kept from earlier in the frame would lose what changed since.
    static Bytes ToBytes();
    static std::string ToString();  // Base64

    // A record that cannot be read is logged, changes nothing and gives false.
    static bool LoadFrom(ByteView bytes);
    static bool Load(std::string_view base64);

    // A record of a later version than this game writes, which it cannot read and must not replace: one whose
    // header is this game's own form, [version, 0, 0, 0], with a higher version. Any other header is damage.
    static bool IsOfLaterVersion(ByteView bytes);
};

}  // namespace lumbrel
