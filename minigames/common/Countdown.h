#pragma once

namespace pelluna {

/// Counts whole seconds down to 0, a second at a time.
class Countdown {
 public:
  explicit Countdown(int seconds = 0) : counter(seconds) {}

  /// Lets time pass. Returns how many seconds went by in it.
  int Advance(float seconds);
  int Counter() const { return counter; }
  /// Once it has reached 0 after at least one second.
  bool IsOver() const { return counter < 1; }

 private:
  int counter;
  float elapsed = 0;
};

}  // namespace pelluna
