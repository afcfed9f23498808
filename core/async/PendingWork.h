#pragma once

namespace pelluna {

/// Held while work outside the main thread is in flight: a download, an unanswered request. A simulated clock stands
/// still while any is held, so that a journey gives the same result on a fast and on a slow machine.
class PendingWork {
 public:
  PendingWork();
  PendingWork(const PendingWork&);
  PendingWork& operator=(const PendingWork&) = default;
  ~PendingWork();

  static int Count();
};

}  // namespace pelluna
