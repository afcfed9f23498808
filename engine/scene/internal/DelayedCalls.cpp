/*
 * Keeps delayed and repeating calls in one list and makes those that are due once a frame.
 * Cancelling only clears an entry's owner; entries are erased at the end of RunDue, because its
 * walk holds pointers to them.
 */
#include "engine/scene/internal/DelayedCalls.h"

#include <algorithm>
#include <list>

#include "core/diagnostics/Failure.h"

namespace pelluna {
namespace {

struct PendingCall {
  Weak<Component> owner;  ///< Cleared to cancel.
  double dueTime;
  float interval;
  Component::Call call;
};

// A list, so that a call stays in place while it adds others.
std::list<PendingCall> pending;

}  // namespace

void DelayedCalls::Add(Component& owner, float delay, float interval, Component::Call call) {
  // A negative delay counts as 0. A call added while RunDue is working is not among those it
  // collected, so it waits for the next run.
  pending.push_back({&owner, Time::PreciseNow() + (delay > 0 ? delay : 0), interval, std::move(call)});
}

bool DelayedCalls::IsPending(const Component& owner, const Component::Call& call) {
  return std::any_of(pending.begin(), pending.end(), [&](const PendingCall& entry) {
    return entry.owner.Get() == &owner && entry.call.IsSameAs(call);
  });
}

void DelayedCalls::Cancel(const Component& owner, const Component::Call* call) {
  for (PendingCall& entry : pending) {
    if (entry.owner.Get() == &owner && (!call || entry.call.IsSameAs(*call))) entry.owner = nullptr;
  }
}

void DelayedCalls::RunDue() {
  const double now = Time::PreciseNow();
  std::vector<PendingCall*> due;
  for (PendingCall& entry : pending) {
    if (Time::HasReached(now, entry.dueTime)) due.push_back(&entry);
  }
  // Calls due at the same time keep the order in which they were added.
  std::stable_sort(due.begin(), due.end(), [](const auto* a, const auto* b) { return a->dueTime < b->dueTime; });

  for (PendingCall* entry : due) {
    const Ref<Component> owner = entry->owner;
    // An earlier call of this round may have cancelled this one.
    if (!owner) continue;
    // With a due time of 10 and an interval of 1, a run at 10.2 sets 11. A run at 13.5 sets 13.5,
    // so the next run calls once more and the beat goes on from there.
    if (entry->interval > 0) {
      // Keeps the beat, but does not try to make up for calls that long frames have swallowed.
      entry->dueTime = std::max(entry->dueTime, now - entry->interval) + entry->interval;
    } else {
      // Cleared before the call runs, so IsPending no longer finds it and the call can add itself
      // anew.
      entry->owner = nullptr;
    }
    try {
      entry->call.Run(*owner);
    } catch (...) {
      ReportCaughtFailure("a delayed call of " + owner->GetType().Name());
    }
  }
  pending.remove_if([](const PendingCall& entry) { return !entry.owner; });
}

void DelayedCalls::Reset() { pending.clear(); }

}  // namespace pelluna
