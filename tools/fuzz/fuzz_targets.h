// The readers of data that may be damaged or hostile, each wrapped so that any bytes can be thrown at it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrel {

struct FuzzTarget {
    std::string_view name;

    // Reads the input, and uses what was read as the game would. Any exception is a finding.
    // Some write to the data folder.
    void (*run)(std::string_view input);

    // Sound inputs to start from.
    std::vector<std::string> (*seeds)();
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace lumbrel
