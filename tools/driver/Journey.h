#pragma once

#include <iosfwd>
#include <string_view>

#include "tools/driver/Driver.h"

namespace pelluna {

/// Runs a script line by line as it arrives. At the first failure it prints the step, saves a
/// screenshot and the scene tree in the output folder, and gives false. With `timings`, it prints
/// how many real seconds each step took.
bool PlayJourney(Driver& driver, std::istream& script, std::string_view scriptName, bool timings = false);

}  // namespace pelluna
