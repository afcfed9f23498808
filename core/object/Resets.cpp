/*
 * Keeps one list of functions per scope and runs each list in the order of registration.
 */
#include "core/object/Resets.h"

#include <vector>

#include "core/async/PromiseState.h"
#include "core/async/Scheduler.h"
#include "core/diagnostics/Failure.h"

namespace pelluna {
namespace {

std::vector<void (*)()>& Registered(Reset::Scope scope) {
  // Made at first use, so a global Reset can register whatever order the files' globals are built
  // in.
  static std::vector<void (*)()> resets[3];
  return resets[scope];
}

void Run(Reset::Scope scope) {
  for (void (*reset)() : Registered(scope)) Guarded("a reset", reset);
}

}  // namespace

Reset::Reset(Scope scope, void (*reset)()) { Registered(scope).push_back(reset); }

void Reset::Logout() {
  Run(OnLogout);
  detail::PromiseState::DropHandlersOfDestroyedOwners();
}

void Reset::All() {
  Run(Scenes);
  Run(OnLogout);
  Run(OnShutdown);
  // Repeated until Clear returns false, since letting go of handlers or tasks may leave more of
  // the other.
  do {
    detail::PromiseState::DropAllHandlers();
  } while (Scheduler::Clear());
}

}  // namespace pelluna
