#pragma once

#include <string>

namespace pelluna {

namespace PlxDoubleConverter {

/// Every decimal digit of the value, with no exponent; "+Infinity", "-Infinity" and "NaN" for those.
std::string ToExactString(double value);

}  // namespace PlxDoubleConverter

}  // namespace pelluna
