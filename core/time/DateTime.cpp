/*
 * Converts between tick counts and calendar fields, and reads and writes dates as text. Calendar
 * rules come from std::chrono, with days counted from kFirstDay, while the time of day is plain
 * arithmetic on the remainder. Parsing sends one TimeScanner through the date and then the time,
 * each taking its part off the front. The private constructor checks nothing, so FromTicks and
 * TryParse test the range before they use it.
 */
#include "core/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ostream>

#include "core/diagnostics/Error.h"
#include "core/time/TimePattern.h"

namespace pelluna {
namespace {

namespace chrono = std::chrono;

// The day of tick 0. sys_days counts from 1970-01-01, so conversions in both directions shift by
// this.
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

chrono::year_month_day CalendarDay(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay); }

std::string Abbreviated(const std::string& name, int letterCount) {
  return letterCount == 3 ? name.substr(0, 3) : name;
}

// Both orders share the same three reads, so the limits are loose: the middle number may be a
// month or a day. IsValidDate makes the real decision, and it also refuses the 0 that a failed
// Number returns.
std::optional<DateTime> ScanDate(detail::TimeScanner& scanner, bool yearFirst) {
  const int first = scanner.Number(9999);
  // Whichever separator comes first must come again, so "2024-06/01" fails.
  const char* separator = scanner.Take("-") ? "-" : "/";
  if (*separator == '/') scanner.Expect("/");
  const int second = scanner.Number(31);
  scanner.Expect(separator);
  const int third = scanner.Number(9999);
  const int year = yearFirst ? first : third;
  const int month = yearFirst ? second : first;
  const int day = yearFirst ? third : second;
  if (!DateTime::IsValidDate(year, month, day)) return std::nullopt;
  return DateTime(year, month, day);
}

/// Ticks since midnight, less the offset from UTC when there is one.
int64_t ScanTimeOfDay(detail::TimeScanner& scanner) {
  int hour = scanner.Number(23);
  int64_t ticks = scanner.MinutesAndSeconds();
  scanner.Take(" ");
  // 12 AM becomes hour 0 and 12 PM stays 12. After an hour above 12 the marker is left unread,
  // which keeps the scanner from being Finished.
  if (hour <= 12 && scanner.Take("AM")) {
    hour %= 12;
  } else if (hour <= 12 && scanner.Take("PM")) {
    hour = hour % 12 + 12;
  }
  scanner.Take(" ");
  // Subtracting the offset gives UTC: "12:00+02:00" becomes 10:00. The sign covers the offset's
  // minutes too, so "-03:30" adds three and a half hours. The result may be negative or longer
  // than a day; TryParse adds it to the date and checks the sum.
  if (const int sign = scanner.Take("+") ? 1 : scanner.Take("-") ? -1 : 0) {
    ticks -= sign * scanner.Number(14) * TimeSpan::kTicksPerHour;
    if (!scanner.Finished()) ticks -= sign * scanner.MinutesAndSeconds();
  } else {
    scanner.Take("Z");
  }
  return hour * TimeSpan::kTicksPerHour + ticks;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
  // TimeSpan's constructor would carry hour 24 into the next day instead of refusing it, so each
  // part is checked here first.
  if (!IsValidDate(year, month, day) || !below(hour, 24) || !below(minute, 60) || !below(second, 60) ||
      !below(millisecond, 1000)) {
    throw OutOfRangeError("There is no date {}-{}-{} {}:{}:{}.{}", year, month, day, hour, minute, second, millisecond);
  }
  const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
  ticks = TimeSpan(static_cast<int>(days.count()), hour, minute, second, millisecond).Ticks();
}

DateTime DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) throw OutOfRangeError("{} ticks is outside the years 1 to 9999", ticks);
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  // A separator four places after the first digit means that the year leads: the distance is 4 in
  // "2024-06-01" and 2 in "06/01/2024". Measuring from the first digit keeps leading blanks from
  // mattering.
  const bool yearFirst = text.find_first_of("-/") - text.find_first_of("0123456789") == 4;
  detail::TimeScanner scanner(text);
  const std::optional<DateTime> date = ScanDate(scanner, yearFirst);
  if (!date) return std::nullopt;
  const int64_t ticks = date->ticks + (scanner.Take("T") || scanner.Take(" ") ? ScanTimeOfDay(scanner) : 0);
  // An offset can push a valid date out of range: "0001-01-01T00:00+01:00" would be an hour before
  // tick 0. A failure anywhere in the scan also surfaces here.
  if (!scanner.Finished() || ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

DateTime DateTime::Parse(std::string_view text) {
  if (const auto time = TryParse(text)) return *time;
  throw FormatError("\"{}\" is not a date", text);
}

bool DateTime::IsLeapYear(int year) { return chrono::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw OutOfRangeError("There is no month {}", month);
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

bool DateTime::IsValidDate(int year, int month, int day) {
  // The month is tested before DaysInMonth is called, because that throws for a month outside 1 to
  // 12.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day())); }

DateTime DateTime::MonthsLater(int64_t count) const {
  // Counts months from January of year 0, so January of year 1 is number 12 and December 9999 is
  // number 119,999. These are the bounds tested next.
  const int64_t months = Year() * 12 + Month() - 1 + count;
  if (months < 12 || months >= 10'000 * 12) throw OutOfRangeError("{} months from {} is no date", count, *this);
  const int year = static_cast<int>(months / 12);
  const int month = static_cast<int>(months % 12) + 1;
  // Clamps the day to the new month: 31 January 2024 plus one month is 29 February. The time of
  // day is added back because the constructor call leaves it at midnight.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
  using detail::ZeroPadded;
  return detail::ExpandTimePattern(pattern, [this](char letter, int count) -> std::optional<std::string> {
    switch (letter) {
      case 'y': return ZeroPadded(count <= 2 ? Year() % 100 : Year(), count);
      case 'M': return count <= 2 ? ZeroPadded(Month(), count) : Abbreviated(kMonthNames[Month() - 1], count);
      case 'd': return count <= 2 ? ZeroPadded(Day(), count) : Abbreviated(EnumName(GetDayOfWeek()), count);
      case 'H': return ZeroPadded(Hour(), count);
      // Maps 0 to 12 and 13 to 1, leaving 1 to 12 as they are.
      case 'h': return ZeroPadded((Hour() + 11) % 12 + 1, count);
      case 'm': return ZeroPadded(Minute(), count);
      case 's': return ZeroPadded(Second(), count);
      case 'f': return detail::SecondFraction(ticks, count);
      case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, static_cast<size_t>(count));
      // ExpandTimePattern copies a run that gets no value, which is how separators and the T of
      // the ISO form come through.
      default: return std::nullopt;
    }
  });
}

std::string DateTime::ToIsoString() const {
  std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  // The decimal point stops the erasing, so zeros in the seconds survive: "30.5000000" becomes
  // "30.5", and "30.0000000" becomes "30.", whose point is then dropped.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

void PrintTo(DateTime time, std::ostream* out) { *out << time.ToIsoString(); }

}  // namespace pelluna
