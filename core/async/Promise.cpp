/*
 * Connects promises by attaching handlers to one that settle a new one through a captured
 * Deferred. Each Deferred registers with its state as a settler, so a handler that holds a copy
 * keeps the new promise open. A coroutine takes the same path: it is handed over as a handler and
 * resumed when the awaited promise settles.
 */
#include "core/async/Promise.h"

#include "core/async/Scheduler.h"

namespace pelluna {
namespace {

struct Countdown : Counted {
  explicit Countdown(size_t left) : left(left) {}

  void Tick() {
    if (--left == 0) deferred.Resolve();
  }

  size_t left;
  Deferred<> deferred;
};

}  // namespace

Promise<> PromiseBase::Ignored() const {
  const Deferred<> deferred;
  state->Attach(When::Fail,
                CallbackDelegate<Reason>(kNoOwner, [deferred](const Reason& why) { deferred.Reject(why); }));
  state->Attach(When::Done, CallbackDelegate<>(kNoOwner, [deferred] { deferred.Resolve(); }));
  return deferred.GetPromise();
}

Promise<bool> PromiseBase::Succeeds() const {
  const Deferred<bool> deferred;
  state->Attach(When::Fail, CallbackDelegate<Reason>(kNoOwner, [deferred](const Reason& why) {
                  // Comes before Resolve, which runs the attached handlers.
                  if (why.IsAbandoned()) deferred.State().DropLateHandlers();
                  deferred.Resolve(false);
                }));
  state->Attach(When::Done, CallbackDelegate<>(kNoOwner, [deferred] { deferred.Resolve(true); }));
  return deferred.GetPromise();
}

DeferredBase::DeferredBase() = default;

DeferredBase::DeferredBase(Ref<detail::PromiseState> shared) : state(std::move(shared)) {
  if (state) state->AddSettler();
}

DeferredBase::DeferredBase(const DeferredBase& other) : DeferredBase(other.state) {}

DeferredBase& DeferredBase::operator=(const DeferredBase& other) {
  // The copy registers with the new state before the old one loses a settler at the return, so
  // self-assignment never removes the last one.
  DeferredBase copy = other;
  std::swap(state, copy.state);
  return *this;
}

DeferredBase::~DeferredBase() {
  if (state) state->RemoveSettler();
}

Promise<> NextFrame() { return Promise<>::Resolved(); }

Promise<> Delay(float seconds) {
  const Deferred<> deferred;
  // The captured copy remains a settler after the local one ends; without it the promise would
  // count as abandoned.
  Scheduler::After(seconds, {kNoOwner, [deferred] { deferred.Resolve(); }});
  return deferred.GetPromise();
}

Promise<> All(const std::vector<PromiseBase>& promises) {
  // With no promises, nothing would ever tick the countdown.
  if (promises.empty()) return NextFrame();
  const auto countdown = New<Countdown>(promises.size());
  for (const PromiseBase& promise : promises) {
    // A rejected promise never ticks, so the countdown cannot reach zero after a rejection. The
    // raw pointer is enough because the handler's owner keeps the countdown alive.
    promise.Ignored().Done(countdown, &Countdown::Tick).Fail(countdown, [self = countdown.Get()](const Reason& reason) {
      self->deferred.Reject(reason);
    });
  }
  return countdown->deferred.GetPromise();
}

Promise<> AllSettled(const std::vector<PromiseBase>& promises) {
  if (promises.empty()) return NextFrame();
  const auto countdown = New<Countdown>(promises.size());
  for (const PromiseBase& promise : promises) promise.OnSettled({countdown, &Countdown::Tick});
  return countdown->deferred.GetPromise();
}

namespace detail {

PromiseCoroutineBase::PromiseCoroutineBase(const DeferredBase& deferred, const Counted* owner,
                                           const std::source_location& place)
    : outcome(deferred), owner(owner), place(place) {}

void PromiseCoroutineBase::unhandled_exception() {
  // Needed here too, so that a throw before the first wait settles the promise on the next frame.
  Finish();
  outcome.State().RejectWithCaught(owner.Get(), place);
}

void PromiseCoroutineBase::SuspendOn(const PromiseBase& awaited, std::coroutine_handle<> handle,
                                     const std::source_location& where) {
  // Set before the handover, as the resumed coroutine may end and free this object.
  hasWaited = true;
  place = where;
  awaited.OnSettled({owner ? Owner(owner) : Owner(kNoOwner), SuspendedCoroutine(handle), where});
}

void PromiseCoroutineBase::Finish() {
  if (!hasWaited) outcome.State().PostponeSettling();
}

}  // namespace detail
}  // namespace pelluna
