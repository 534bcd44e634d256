// The driver's text protocol: a command a line, each answered with a line of JSON.
#pragma once

#include <string>

#include "driver/driver.h"
#include "engine/os/storage/json.h"

namespace lumbrel {

// A command that is bad, or cannot be carried out, gives {"error": "..."}.
Json Execute(Driver& driver, const std::string& line);

// The commands and what they do, a line each.
std::string DescribeCommands();

}  // namespace lumbrel
