#pragma once

#include "core/text/String.h"

namespace pelluna {

namespace StringtUtility {

/// A place in a line: "Next", "2nd", "3rd", ...
String AddOrdinal(int number);
/// From 1 to 12.
String GetMonthName(int month);

}  // namespace StringtUtility

}  // namespace pelluna
