/*
 * Runs coroutines on behalf of components. Start runs a routine at once up to its first wait and
 * lists it; ResumeDue later walks that list for a given moment and resumes what IsDue lets
 * through. Within one routine, Resume drives the innermost frame of a stack that Enter grows,
 * until Suspend records a wait. A null owner marks the end; a Stop from inside the routine's own
 * code leaves the frames to a second Stop.
 */
#include "engine/scene/internal/RunningRoutine.h"

#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Component.h"

namespace pelluna {
namespace {

std::vector<Ref<RunningRoutine>> started;
/// Counts calls of ResumeDue, so that a wait begun during one is not over in the same.
uint64_t pass = 0;

}  // namespace

RunningRoutine::RunningRoutine(Component& owner, std::string_view name, Routine routine)
    : owner(&owner), name(name), outermost(std::move(routine)) {
  Enter(outermost.frame);
}

RoutineHandle RunningRoutine::Start(Component& owner, std::string_view name, Routine routine) {
  if (routine.await_ready()) return nullptr;
  const SceneObject* object = owner.object.Get();
  if (!object || !object->IsActive() || owner.dying) {
    Log::Warning("A routine of {} was not started, because its object is not active", owner.type->Name());
    return nullptr;
  }
  const auto running = New<RunningRoutine>(owner, name, std::move(routine));
  owner.routines.push_back(running);
  started.push_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void RunningRoutine::ResumeDue(Moment moment) {
  ++pass;
  // The count is taken first, so a routine started during the walk is left for the next call.
  // Indexing stays valid when that append moves the vector's storage.
  for (size_t index = 0, count = started.size(); index < count; ++index) {
    RunningRoutine& routine = *started[index];
    if (!routine.IsRunning()) continue;
    bool due = false;
    routine.executing = true;
    const bool sound = Guarded("the condition of a routine", [&] { due = routine.IsDue(moment); });
    routine.executing = false;
    if (!sound || !routine.IsRunning()) {
      // If the condition itself stopped the routine, that Stop left the frames alone; this one
      // frees them.
      routine.Stop();
    } else if (due) {
      routine.Resume();
    }
  }
  std::erase_if(started, [](const Ref<RunningRoutine>& routine) { return !routine->IsRunning(); });
}

void RunningRoutine::Reset() {
  for (const Ref<RunningRoutine>& routine : std::exchange(started, {})) routine->Stop();
}

void RunningRoutine::Stop() {
  // The owner's list may hold the last reference, and erasing it would destroy this object in
  // mid-call.
  const Ref<RunningRoutine> keepAlive = this;
  if (owner) std::erase(std::exchange(owner, nullptr)->routines, keepAlive);
  if (executing) return;
  frames.clear();
  wait = {};
  outermost = Routine();
}

void RunningRoutine::Suspend(Wait what) {
  wait = std::move(what);
  waitFrame = Time::FrameCount();
  waitPass = pass;
  dueTime = (wait.kind == Wait::Kind::RealSeconds ? Time::PreciseReal() : Time::PreciseNow()) + wait.seconds;
}

void RunningRoutine::Enter(Routine::Frame frame) {
  frame.promise().runner = this;
  frames.push_back(frame);
}

bool RunningRoutine::IsDue(Moment moment) const {
  if (wait.kind == Wait::Kind::PhysicsStep) return moment == Moment::PhysicsStep && waitPass != pass;
  if (wait.kind == Wait::Kind::FrameEnd) return moment == Moment::FrameEnd && waitPass != pass;
  // Even a wait of 0 seconds lasts into another frame.
  if (moment != Moment::Update || waitFrame == Time::FrameCount()) return false;
  if (wait.kind == Wait::Kind::Seconds) return Time::HasReached(Time::PreciseNow(), dueTime);
  if (wait.kind == Wait::Kind::RealSeconds) return Time::HasReached(Time::PreciseReal(), dueTime);
  return wait.condition();
}

void RunningRoutine::Resume() {
  // Held because a Stop from within clears the owner, while ReportFailure still needs the
  // component.
  const Ref<Component> component = owner;
  wait = {};
  executing = true;
  // Without a wait, the innermost frame has either finished, so its awaiter goes on, or entered
  // another routine, which runs next.
  while (IsRunning() && !frames.empty() && wait.kind == Wait::Kind::Nothing) {
    const Routine::Frame innermost = frames.back();
    innermost.resume();
    if (innermost.done()) frames.pop_back();
  }
  executing = false;
  if (frames.empty()) ReportFailure(*component);
  if (frames.empty() || !IsRunning()) Stop();
}

void RunningRoutine::ReportFailure(const Component& component) const {
  try {
    outermost.await_resume();
  } catch (const Rejected& rejection) {
    Log::Warning("A routine of {} ended on a rejected promise: {}", component.type->Name(), rejection.what());
  } catch (...) {
    ReportCaughtFailure("a routine of " + component.type->Name());
  }
}

}  // namespace pelluna
