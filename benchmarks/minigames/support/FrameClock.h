#pragma once

#include <algorithm>
#include <chrono>

namespace pelluna {

/// Adds up the real time of the frames that a game's benchmark measures, for an iteration, and keeps the longest
/// frame of all iterations.
class FrameClock {
 public:
  /// Starts an iteration's sum anew.
  void Restart() { seconds = 0; }

  /// Times one frame's work.
  template <class Work>
  void Frame(Work&& work) {
    const double spent = SecondsOf(work);
    seconds += spent;
    worst = std::max(worst, spent);
  }

  /// Times work that belongs to the iteration but is no frame, such as the start of a game.
  template <class Work>
  void Add(Work&& work) {
    seconds += SecondsOf(work);
  }

  double Seconds() const { return seconds; }
  double WorstMicroseconds() const { return worst * 1e6; }

 private:
  template <class Work>
  static double SecondsOf(Work& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  }

  double seconds = 0;
  double worst = 0;
};

}  // namespace pelluna
