/*
 * Parses, prints and adds time spans, using the same scanner and pattern expander as DateTime. The
 * parts print without a sign, so TryParse and the plain ToString each handle the minus for the
 * span as a whole.
 */
#include "core/time/TimeSpan.h"

#include <ostream>

#include "core/diagnostics/Error.h"
#include "core/time/TimePattern.h"

namespace pelluna {

// Parts may exceed their usual range or differ in sign, since they are simply summed: 90 minutes
// becomes 01:30:00.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds) +
               FromMilliseconds(milliseconds)) {}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  // This many days is 8.64e18 ticks, which leaves room in an int64_t for the time that may follow.
  constexpr int kMostDays = 10'000'000;
  detail::TimeScanner scanner(text);
  const bool negative = scanner.Take("-");
  const int first = scanner.Number(kMostDays);
  int64_t ticks = first * kTicksPerDay;
  if (!scanner.Finished()) {
    if (scanner.Take(".")) {
      ticks += scanner.Number(23) * kTicksPerHour;
    } else if (first < 24) {
      // The first number counts as days until a colon shows that it was hours: "5" is five days,
      // but "5:30" is five and a half hours. "30:00" is refused, not carried into days.
      ticks = first * kTicksPerHour;
    } else {
      return std::nullopt;
    }
    ticks += scanner.MinutesAndSeconds();
  }
  if (!scanner.Finished()) return std::nullopt;
  return TimeSpan(negative ? -ticks : ticks);
}

std::string TimeSpan::ToString() const {
  // Decimals appear only when they are not zero: -1.5 seconds prints as "-00:00:01.5000000".
  return (ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
         (ticks % kTicksPerSecond != 0 ? ToString(".fffffff") : "");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  return detail::ExpandTimePattern(pattern, [this](char letter, int count) -> std::optional<std::string> {
    switch (letter) {
      case 'd': return detail::ZeroPadded(Days(), count);
      case 'h': return detail::ZeroPadded(Hours(), count);
      case 'm': return detail::ZeroPadded(Minutes(), count);
      case 's': return detail::ZeroPadded(Seconds(), count);
      case 'f': return detail::SecondFraction(ticks, count);
      default: return std::nullopt;
    }
  });
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  if (__builtin_add_overflow(ticks, other.ticks, &sum)) ThrowTooLong();
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference = 0;
  if (__builtin_sub_overflow(ticks, other.ticks, &difference)) ThrowTooLong();
  return TimeSpan(difference);
}

void TimeSpan::ThrowTooLong() { throw OutOfRangeError("The time span is too long"); }

void PrintTo(TimeSpan span, std::ostream* out) { *out << span.ToString(); }

}  // namespace pelluna
