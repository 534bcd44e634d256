// A file of lines in the data folder that cannot grow for ever: when it is full it becomes "<name>.old", and
// a new one is begun. Failures are passed over, since the program's own log may be what is being written.
#pragma once

#include <cstddef>
#include <string_view>

namespace lumbrel {

struct BoundedLog {
    static constexpr std::size_t kMaxFileBytes = 256 << 10;
    static constexpr std::size_t kMaxLineBytes = 4 << 10;  // the rest is cut off

    std::string_view name;

    void Append(std::string_view line) const;
};

}  // namespace lumbrel
