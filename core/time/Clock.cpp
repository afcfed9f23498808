/*
 * Answers time queries through the one ClockSource in the atomic `current`, which is the system's
 * clock until SetSource puts in another. A ManualClock installs itself when built and puts its
 * predecessor back when destroyed, so nested ones must end in reverse order.
 */
#include "core/time/Clock.h"

#include <chrono>
#include <ctime>

namespace pelluna {
namespace {

template <class Duration>
TimeSpan ToSpan(Duration duration) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(duration).count());
}

class SystemClock final : public ClockSource {
 public:
  DateTime UtcNow() const override {
    return DateTime::UnixEpoch() + ToSpan(std::chrono::system_clock::now().time_since_epoch());
  }

  TimeSpan UtcOffset(DateTime utc) const override {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
  }

  TimeSpan Monotonic() const override { return ToSpan(std::chrono::steady_clock::now().time_since_epoch()); }
};

// Constant initialization makes both objects ready before any dynamic initializer runs, so static
// constructors elsewhere can ask for the time.
constinit SystemClock systemClock;
constinit std::atomic<ClockSource*> current = &systemClock;

}  // namespace

DateTime Clock::UtcNow() { return current.load()->UtcNow(); }
TimeSpan Clock::Monotonic() { return current.load()->Monotonic(); }
TimeSpan Clock::UtcOffset() { return current.load()->UtcOffset(UtcNow()); }
DateTime Clock::ToLocal(DateTime utc) { return utc + current.load()->UtcOffset(utc); }

DateTime Clock::ToUtc(DateTime local) {
  // The offset belongs to the moment that is being looked for, so a first guess finds it.
  const ClockSource& source = *current.load();
  // With a fixed offset of +2 h, local 12:00 gives the guess 10:00 UTC, and the offset at that
  // moment is the one subtracted.
  return local - source.UtcOffset(local - source.UtcOffset(local));
}

ClockSource* Clock::SetSource(ClockSource* source) { return current.exchange(source ? source : &systemClock); }

// `previous` is declared last, so the other fields are set before SetSource lets other threads
// reach this clock.
ManualClock::ManualClock(DateTime utcStart, TimeSpan utcOffset)
    : utcTicks(utcStart.Ticks()), utcOffset(utcOffset), previous(Clock::SetSource(this)) {}

ManualClock::~ManualClock() { Clock::SetSource(previous); }

void ManualClock::Advance(TimeSpan span) {
  utcTicks += span.Ticks();
  elapsedTicks += span.Ticks();
}

}  // namespace pelluna
