#pragma once

#include <cstdint>

namespace pelluna {

/// Counts the changes of any scene object's local pose, so that a reader that compares many poses with those it saw
/// last can tell at once that none moved.
class PoseChanges {
 public:
  static uint64_t Count() { return count; }
  static void Note() { ++count; }

 private:
  static inline uint64_t count = 0;
};

}  // namespace pelluna
