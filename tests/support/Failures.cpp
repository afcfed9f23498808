/*
 * Counts failures caught since the last call, by remembering the total reached then.
 */
#include "tests/support/Failures.h"

#include <utility>

#include "core/diagnostics/Failure.h"

namespace pelluna {

int TakeCaughtFailures() {
  static int taken = 0;
  const int count = CaughtFailureCount();
  return count - std::exchange(taken, count);
}

}  // namespace pelluna
