#pragma once

#include <chrono>
#include <cstdint>

namespace pelluna {

/// Counts what other threads hand to the main thread (a message read, a connection opened or ended, a reply written,
/// slow work done), so that a wait for outside work ends as soon as some came, not after a fixed pause.
class Arrivals {
 public:
  /// For any thread.
  static void Note();
  static uint64_t Count();
  /// Returns once the count has passed `seen`, or after `longest`. A source that notes nothing only costs the pause.
  static void AwaitPast(uint64_t seen, std::chrono::microseconds longest);
};

}  // namespace pelluna
