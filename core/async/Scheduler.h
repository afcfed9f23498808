#pragma once

#include "core/object/CallbackDelegate.h"

namespace pelluna {

/// Work for a later frame of the main thread. The frame loop drives it, whatever the time scale.
class Scheduler {
 public:
  /// Runs the callback in the next RunFrame, first in first out.
  static void NextFrame(CallbackDelegate<> callback);
  /// Runs the callback in the first RunFrame by which that many seconds have passed.
  static void After(float seconds, CallbackDelegate<> callback);

  /// Runs what is due. What that schedules waits for the next call.
  static void RunFrame(float elapsedSeconds = 0);
  static bool IsIdle();
  /// Drops everything without running it. Returns whether there was anything.
  static bool Clear();
};

}  // namespace pelluna
