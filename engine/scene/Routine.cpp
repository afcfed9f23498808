/*
 * Ties what a coroutine awaits to its runner: a Wait, a promise or a handle suspends the runner,
 * while another routine is entered as part of it.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/internal/RunningRoutine.h"

namespace pelluna {

void Wait::await_suspend(std::coroutine_handle<detail::RoutineFrame> frame) { frame.promise().runner->Suspend(*this); }

Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

void Routine::await_suspend(Frame caller) const { caller.promise().runner->Enter(frame); }

void Routine::await_resume() const {
  // Passes on to the caller what `unhandled_exception` stored in the awaited frame.
  if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

bool RoutineHandle::IsRunning() const { return routine && routine->IsRunning(); }

void RoutineHandle::Stop() const {
  if (routine) routine->Stop();
}

Wait RoutineHandle::operator co_await() const {
  // The copied handle keeps the RunningRoutine alive during the wait; an empty handle counts as
  // ended.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

void detail::RoutineFrame::SuspendOn(const PromiseBase& awaited, std::coroutine_handle<>, const std::source_location&) {
  runner->Suspend(Until([awaited] { return !awaited.IsPending(); }));
}

}  // namespace pelluna
