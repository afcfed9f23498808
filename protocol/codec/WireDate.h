#pragma once

#include <cstdint>

#include "core/time/DateTime.h"

namespace pelluna {

/// Dates as they travel: whole seconds, counted from 366 days before 0001-03-01.
namespace WireDate {

/// 0001-03-01.
inline constexpr int64_t kEpochTicks = (31 + 28) * TimeSpan::kTicksPerDay;
inline constexpr int64_t kEpochShift = 31'622'400;

inline int64_t ToSeconds(DateTime date) {
  return (date.Ticks() - kEpochTicks) / TimeSpan::kTicksPerSecond + kEpochShift;
}
/// An instant before 0001-03-01 gives that day. One after the year 9999 throws PlxCommsException.
DateTime FromSeconds(int64_t seconds);
/// For dates that other data carry as wire seconds times 1000.
DateTime FromMilliseconds(int64_t milliseconds);

}  // namespace WireDate

}  // namespace pelluna
