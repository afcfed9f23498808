#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/diagnostics/Log.h"

namespace pelluna {

/// Notices the failures that the game catches and logs, on any thread.
class FailureWatch {
 public:
  FailureWatch();

  /// Allows one failure whose report contains `part`.
  void Expect(std::string part) { expected.push_back(std::move(part)); }
  /// Throws JourneyError for a failure since the last check that was not expected.
  void Check();
  /// Throws as well for an expected failure that has not come.
  void CheckFinally();

 private:
  std::vector<std::string> expected;
  std::mutex mutex;
  std::vector<std::string> reports;
  Log::Listener listener;
};

}  // namespace pelluna
