#include "protocol/codec/WireDate.h"

#include <algorithm>

#include "protocol/codec/PlxCommsException.h"

namespace pelluna {
namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kEpochTicks = (31 + 28) * TimeSpan::kTicksPerDay;  // 0001-03-01
constexpr int64_t kEpochShift = 31'622'400;

DateTime FromUnits(int64_t units, int64_t ticksPerUnit) {
  const int64_t shift = kEpochShift * (kTicksPerSecond / ticksPerUnit);
  const int64_t sinceEpoch = std::max(units, shift) - shift;
  if (sinceEpoch > (DateTime::kMaxTicks - kEpochTicks) / ticksPerUnit) throw CommsError("Date out of range: {}", units);
  return DateTime::FromTicks(kEpochTicks + sinceEpoch * ticksPerUnit);
}

}  // namespace

int64_t WireDate::ToSeconds(DateTime date) { return (date.Ticks() - kEpochTicks) / kTicksPerSecond + kEpochShift; }

DateTime WireDate::FromSeconds(int64_t seconds) { return FromUnits(seconds, kTicksPerSecond); }

DateTime WireDate::FromMilliseconds(int64_t milliseconds) {
  return FromUnits(milliseconds, TimeSpan::kTicksPerMillisecond);
}

}  // namespace pelluna
