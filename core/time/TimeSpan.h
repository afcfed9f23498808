/*
 * Represents a duration as a single signed 64-bit tick count. Conversions from doubles and scaling
 * go through From, which rounds and checks the range, while sums and differences detect integer
 * overflow; FromTicks takes its count as it is. One group of accessors splits the span into clock
 * parts, and the Total group expresses all of it in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/TextFormatter.h"

namespace pelluna {

/// A signed length of time in ticks of 100 ns. Results that do not fit throw OutOfRangeError.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  // A day is 864,000,000,000 ticks, more than 32 bits hold, so these constants must stay int64_t.
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // Three numbers start at hours but four start at days: (1, 2, 3) is 01:02:03, while (1, 2, 3, 4)
  // is 1.02:03:04.
  TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromMilliseconds(double count) { return From(count, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return From(count, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return From(count, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return From(count, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return From(count, kTicksPerDay); }
  /// Reads "[-]d" or "[-][d.]hh:mm[:ss[.fffffff]]".
  static std::optional<TimeSpan> TryParse(std::string_view text);

  constexpr int64_t Ticks() const { return ticks; }

  // The parts that a clock would show, each with the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  // Division and remainder both truncate toward zero, so a span of -90 minutes has Hours -1 and
  // Minutes -30.
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  // Unlike Hours, this keeps the fraction and does not wrap at a day: 36.5 hours gives 36.5 here
  // and 12 there.
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  // The lowest tick count has no positive counterpart; the checked subtraction behind the minus
  // throws for it.
  TimeSpan Abs() const { return ticks < 0 ? -*this : *this; }

  /// "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;
  /// Runs of d, h, m, s and f stand for the parts, without a sign; anything else is copied: "hh:mm:ss".
  std::string ToString(std::string_view pattern) const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return Zero() - *this; }
  // Passes the ticks as the unit, so scaling gets the same rounding and range check as the From
  // functions.
  TimeSpan operator*(double factor) const { return From(factor, ticks); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  // Explicit, so that a bare integer does not silently become a span of ticks.
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

  static constexpr TimeSpan From(double count, int64_t unit) {
    const long double exact = static_cast<long double>(count) * static_cast<long double>(unit);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // limits lie just inside those of int64_t, about 9.22e18, which keeps the cast below defined
    // even after rounding.
    if (!(exact > -9.2e18L && exact < 9.2e18L)) ThrowTooLong();
    // The cast truncates, so half a tick is added away from zero first: 2.5 becomes 3 and -2.5
    // becomes -3.
    return TimeSpan(static_cast<int64_t>(exact + (exact < 0 ? -0.5L : 0.5L)));
  }
  // Not constexpr, so a constant expression that runs out of range fails to compile instead of
  // throwing.
  [[noreturn]] static void ThrowTooLong();

  int64_t ticks = 0;
};

void PrintTo(TimeSpan span, std::ostream* out);

}  // namespace pelluna

template <>
struct fmt::formatter<pelluna::TimeSpan> : pelluna::TextFormatter {
  // The format specification controls only how the text is laid out; the text itself is that of
  // the plain ToString, not of a time pattern.
  auto format(pelluna::TimeSpan span, format_context& context) const { return Write(span.ToString(), context); }
};
