#pragma once

#include <atomic>
#include <cstdint>

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace pelluna {

/// Where Clock gets the time. Any thread may ask.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual DateTime UtcNow() const = 0;
  /// Local time minus UTC at that moment.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
  virtual TimeSpan Monotonic() const = 0;
};

/// The current time. Everything reads it here, so that tests and scripted runs can put their own in its place.
class Clock {
 public:
  /// The device's local wall-clock time.
  static DateTime Now() { return ToLocal(UtcNow()); }
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  /// Time since an arbitrary start. It never goes back, so time-outs are measured with it.
  static TimeSpan Monotonic();

  /// Local time minus UTC, now.
  static TimeSpan UtcOffset();
  static DateTime ToLocal(DateTime utc);
  static DateTime ToUtc(DateTime local);

  /// Puts `source` in charge (null: the system's clock) and returns the one before it.
  static ClockSource* SetSource(ClockSource* source);
};

/// A clock that moves only when told to. It is in charge of Clock for as long as it lives.
class ManualClock final : public ClockSource {
 public:
  explicit ManualClock(DateTime utcStart = DateTime(2024, 6, 1, 12), TimeSpan utcOffset = {});
  ~ManualClock() override;

  void Advance(TimeSpan span);
  void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
  /// Sets the wall clock, as a person might; monotonic time stays.
  void SetUtcNow(DateTime utc) { utcTicks = utc.Ticks(); }

  DateTime UtcNow() const override { return DateTime::FromTicks(utcTicks); }
  TimeSpan UtcOffset(DateTime) const override { return utcOffset; }
  TimeSpan Monotonic() const override { return TimeSpan::FromTicks(elapsedTicks); }

 private:
  std::atomic<int64_t> utcTicks;
  std::atomic<int64_t> elapsedTicks = 0;
  TimeSpan utcOffset;
  ClockSource* previous;
};

}  // namespace pelluna
