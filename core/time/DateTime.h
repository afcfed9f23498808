#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/Enum.h"
#include "core/time/TimeSpan.h"

namespace pelluna {

PELLUNA_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A reading of a clock, without a time zone: ticks of 100 ns since 0001-01-01 in the Gregorian calendar. Dates outside
/// the years 1 to 9999 throw OutOfRangeError. The current time comes from Clock.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
  static DateTime FromTicks(int64_t ticks);
  /// Reads "yyyy-MM-dd", "yyyy/MM/dd" or "MM/dd/yyyy", then perhaps a space or T and "HH:mm[:ss[.fffffff]]", then
  /// perhaps AM or PM, Z, or an offset. A time with an offset is given as UTC.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// Throws FormatError where TryParse gives nothing.
  static DateTime Parse(std::string_view text);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static bool IsValidDate(int year, int month, int day);

  constexpr int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  /// From 1.
  int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
  /// The midnight that began this day.
  DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::kTicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

  DateTime AddTicks(int64_t count) const { return *this + TimeSpan::FromTicks(count); }
  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  /// A day that the new month lacks becomes its last day.
  DateTime AddMonths(int count) const { return MonthsLater(count); }
  DateTime AddYears(int count) const { return MonthsLater(int64_t{count} * 12); }

  /// "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }
  /// Fields: yyyy yy, M MM MMM MMMM, d dd ddd dddd, H HH, h hh, m mm, s ss, f to fffffff, tt (AM or PM). Names are
  /// English. Other characters, and text in single quotes, are copied.
  std::string ToString(std::string_view pattern) const;
  /// "yyyy-MM-ddTHH:mm:ss", with as many decimals as it takes to lose nothing.
  std::string ToIsoString() const;

  DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(ticks) + span).Ticks()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  friend constexpr auto operator<=>(DateTime, DateTime) = default;

 private:
  constexpr explicit DateTime(int64_t ticks) : ticks(ticks) {}
  DateTime MonthsLater(int64_t count) const;

  int64_t ticks = 0;
};

void PrintTo(DateTime time, std::ostream* out);

}  // namespace pelluna

template <>
struct std::hash<pelluna::DateTime> {
  size_t operator()(pelluna::DateTime time) const noexcept { return hash<int64_t>()(time.Ticks()); }
};

template <>
struct fmt::formatter<pelluna::DateTime> : pelluna::TextFormatter {
  auto format(pelluna::DateTime time, format_context& context) const { return Write(time.ToString(), context); }
};
