/*
 * Settles a promise once and runs its handlers. Resolve and Reject pass CanSettle and reach
 * Decide, which calls Settle at once or, if postponed, through the Scheduler; Settle fixes the
 * status and hands the stored handlers to Run. Attach stores a handler while the promise is
 * pending and otherwise runs it straight away. Pending states with handlers sit in one global set
 * of raw pointers, so Settle and the destructor must take them out.
 */
#include "core/async/PromiseState.h"

#include <unordered_set>
#include <utility>

#include "core/async/Scheduler.h"
#include "core/diagnostics/Failure.h"

namespace pelluna::detail {
namespace {

/// The pending promises that have handlers.
std::unordered_set<PromiseState*>& Awaited() {
  static auto* awaited = new std::unordered_set<PromiseState*>;
  return *awaited;
}

}  // namespace

PromiseState::PromiseState() = default;

PromiseState::~PromiseState() { Awaited().erase(this); }

void PromiseState::ThrowUnlessResolved() const {
  if (status == Status::Rejected) throw Rejected(reason);
  if (status == Status::Pending) throw InvalidOperationError("The promise has not settled yet");
}

void PromiseState::Attach(When when, Callback callback) {
  if (status != Status::Pending) {
    const Ref<PromiseState> self = this;
    return Run({when, std::move(callback)});
  }
  handlers.push_back({when, std::move(callback)});
  Awaited().insert(this);
}

void PromiseState::Resolve() {
  if (CanSettle()) Decide(Status::Resolved);
}

void PromiseState::Reject(const Reason& why) {
  if (!CanSettle()) return;
  // Stored before Decide, which may run Fail handlers at once, and they are given this reason.
  reason = why;
  Decide(Status::Rejected);
}

void PromiseState::RejectWithCaught(const Counted* owner, const std::source_location& place) {
  try {
    throw;
  } catch (const Rejected& rejected) {
    Reject(rejected.reason);
  } catch (...) {
    ReportUnlessLate(owner, place);
    Reject(CaughtFailureMessage());
  }
}

void PromiseState::ReportProgress(float fraction) {
  void* const arguments[] = {&fraction};
  // Walks a copy, since a handler may attach another or settle the promise, and both change the
  // member.
  for (const Handler& handler : std::vector(handlers)) {
    if (handler.when == When::Progress) handler.callback.CallGuarded(arguments);
  }
}

void PromiseState::RemoveSettler() {
  // With two settlers, the first removal leaves 1 and does nothing; the second reaches 0 and
  // rejects, unless the outcome is already decided.
  if (--settlers > 0 || !CanSettle()) return;
  // This runs in a destructor, which is no place for handlers.
  PostponeSettling();
  Reject(Reason::Abandoned());
}

void PromiseState::DropLateHandlers() {
  const std::vector<Handler> previous = handlers;
  std::erase_if(handlers, [](const Handler& each) { return each.callback.IsOwnerDestroyed(); });
}

void PromiseState::DropHandlersOfDestroyedOwners() { DropHandlers(false); }

void PromiseState::DropAllHandlers() { DropHandlers(true); }

void PromiseState::DropHandlers(bool all) {
  // Letting a handler go can end other promises, so nothing is let go during the walk.
  std::vector<Handler> previous;
  // A state that died here would erase itself from the set and invalidate this loop's iterator.
  for (PromiseState* state : Awaited()) {
    previous.insert(previous.end(), state->handlers.begin(), state->handlers.end());
    std::erase_if(state->handlers, [all](const Handler& each) { return all || each.callback.IsOwnerDestroyed(); });
  }
}

void PromiseState::Decide(Status outcome) {
  decided = true;
  if (!postponed) return Settle(outcome);
  Scheduler::NextFrame({this, [this, outcome] { Settle(outcome); }});
}

void PromiseState::Settle(Status outcome) {
  // A handler may release the last outside reference, so this one keeps the state alive to the
  // end.
  const Ref<PromiseState> self = this;
  if (reason.IsAbandoned()) DropLateHandlers();
  status = outcome;
  Awaited().erase(this);
  // The status is already set and the member emptied, so a handler attached from here runs
  // immediately.
  for (const Handler& handler : std::exchange(handlers, {})) Run(handler);
}

void PromiseState::Run(const Handler& handler) {
  void* argument = nullptr;
  if (handler.when == When::Done && status == Status::Resolved) {
    argument = ValueAddress();
  } else if (handler.when == When::Fail && status == Status::Rejected) {
    argument = &reason;
  } else if (handler.when == When::Settled) {
    argument = this;
  } else {
    return;
  }
  handler.callback.CallGuarded(&argument);
}

}  // namespace pelluna::detail
