/*
 * Pins calendar arithmetic, text forms and clocks by fixed dates. Arithmetic that leaves the range
 * throws, while TryParse returns an empty result. The last test replaces the time that Clock
 * reports through a ManualClock, so its checks depend on that object's scope.
 */
#include <gtest/gtest.h>

#include "core/diagnostics/Error.h"
#include "core/time/Clock.h"

namespace pelluna {
namespace {

TEST(DateTime, FollowsTheCalendar) {
  EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(DateTime().ToIsoString(), "0001-01-01T00:00:00");
  // February has no 31st, so the day drops to the month's last.
  EXPECT_EQ(DateTime(2024, 1, 31, 5).AddMonths(1), DateTime(2024, 2, 29, 5));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-124), DateTime(1900, 2, 28));
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeError);
  EXPECT_THROW(DateTime().AddTicks(-1), OutOfRangeError);
  EXPECT_THROW(DateTime::MaxValue() + TimeSpan::MaxValue(), OutOfRangeError);
  EXPECT_THROW(TimeSpan::FromDays(1e30), OutOfRangeError);
}

TEST(DateTime, IsWrittenByPattern) {
  const DateTime time(2024, 3, 9, 0, 5, 7, 42);
  EXPECT_EQ(time.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-03-09 00:05:07.042");
  // Hour 0 reads as 12 AM, and the quotes keep the word from being read as pattern letters.
  EXPECT_EQ(time.ToString("dddd d MMMM yy 'at' h:mm tt, MMM"), "Saturday 9 March 24 at 12:05 AM, Mar");
}

TEST(DateTime, ParsesStrictly) {
  // Offsets are taken off to give UTC: 16:35 at +02:30 and 09:05 at -05 are both 14:05.
  for (const char* text : {"2024-03-09 14:05", "2024-03-09T14:05:00.000Z", "3/9/2024 2:05:00 PM",
                           "2024-03-09T16:35:00+02:30", "2024-03-09 09:05:00-05", " 2024/03/09 14:05:00 "}) {
    EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 3, 9, 14, 5)) << text;
  }
  // The last one would lie an hour before the earliest DateTime.
  for (const char* text : {"", "2023-02-29", "2024-03-09 24:00", "2024-03-09x", "13/1/2024", "99999999999-1-1",
                           "0001-01-01T00:00+01:00"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST(TimeSpan, IsWrittenAndRead) {
  for (const char* text : {"00:00:00", "-1.02:03:04.5000000", "23:59:59"}) {
    EXPECT_EQ(TimeSpan::TryParse(text).value().ToString(), text);
  }
  EXPECT_EQ(TimeSpan::TryParse("3"), TimeSpan::FromDays(3));
  EXPECT_FALSE(TimeSpan::TryParse("24:00"));
  // 3725 seconds are 1:02:05, and the pattern leaves the hour out.
  EXPECT_EQ(TimeSpan::FromSeconds(3725).ToString("mm:ss"), "02:05");
}

TEST(Clock, AManualClockIsInChargeWhileItLives) {
  const DateTime start(2001, 2, 3);
  {
    ManualClock clock(start, TimeSpan::FromHours(-5));
    clock.AdvanceSeconds(90);
    // Midnight plus 90 seconds is 00:01:30 UTC, and five hours less falls on the evening before.
    EXPECT_EQ(Clock::Now(), DateTime(2001, 2, 2, 19, 1, 30));
    EXPECT_EQ(Clock::ToUtc(Clock::Now()), start.AddSeconds(90));
    clock.SetUtcNow(start);
    // Setting the time back leaves the monotonic clock at the 90 seconds advanced.
    EXPECT_EQ(Clock::Monotonic().TotalSeconds(), 90);
  }
  // The manual clock has gone out of scope, so the real one answers again.
  EXPECT_GT(Clock::UtcNow().Year(), 2020);
}

}  // namespace
}  // namespace pelluna
