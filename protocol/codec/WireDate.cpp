#include "protocol/codec/WireDate.h"

#include <algorithm>

#include "protocol/codec/PlxCommsException.h"

namespace pelluna {
namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
using WireDate::kEpochShift;
using WireDate::kEpochTicks;

DateTime FromUnits(int64_t units, int64_t ticksPerUnit) {
  const int64_t shift = kEpochShift * (kTicksPerSecond / ticksPerUnit);
  const int64_t sinceEpoch = std::max(units, shift) - shift;
  if (sinceEpoch > (DateTime::kMaxTicks - kEpochTicks) / ticksPerUnit) throw CommsError("Date out of range: {}", units);
  return DateTime::FromTicks(kEpochTicks + sinceEpoch * ticksPerUnit);
}

}  // namespace

DateTime WireDate::FromSeconds(int64_t seconds) { return FromUnits(seconds, kTicksPerSecond); }

DateTime WireDate::FromMilliseconds(int64_t milliseconds) {
  return FromUnits(milliseconds, TimeSpan::kTicksPerMillisecond);
}

}  // namespace pelluna
