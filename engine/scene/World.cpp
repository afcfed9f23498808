/*
 * Drives the frame: Step advances the clock, then runs registered systems, component hooks,
 * delayed calls and routines in a fixed sequence. Each phase keeps its systems sorted, and physics
 * catches up with the scaled clock in steps of fixed length before the Update hooks. One flag
 * marks a running frame and bars both nested frames and new systems. Reset clears the state of the
 * world but keeps the registered systems and resets, so frames can run again afterwards.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "core/async/Scheduler.h"
#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"
#include "core/object/Resets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/DelayedCalls.h"
#include "engine/scene/internal/Lifecycle.h"
#include "engine/scene/internal/RunningRoutine.h"

namespace pelluna {
namespace {

struct System {
  int order;
  std::string_view name;
  std::function<void()> run;
};

struct Registrations {
  // Sized by the last phase, so EndOfFrame must stay the last enumerator: its index 7 gives 8
  // lists.
  std::array<std::vector<System>, static_cast<int>(Phase::EndOfFrame) + 1> systems;
  std::vector<std::function<void()>> resets;
};

// Filled while other files' constants are initialised, and needed until the last reset at exit.
Registrations& Registered() {
  static Registrations& registrations = *new Registrations;
  return registrations;
}

bool stepping = false;
bool quitRequested = false;

const Reset kReset(Reset::Scenes, &World::Reset);

void Run(Phase phase) {
  for (const System& system : Registered().systems[static_cast<int>(phase)]) Guarded(system.name, system.run);
}

// Starts come first, so that a component enabled since the previous hook gets its Start and joins
// the hook lists before this hook is walked.
void StartAndRun(Hook hook) {
  Lifecycle::RunStarts();
  Lifecycle::RunFrameHook(hook);
}

}  // namespace

void World::Step(float realSeconds) {
  if (std::exchange(stepping, true)) throw InvalidOperationError("A frame cannot be run from inside a frame");
  Time::Advance(realSeconds);

  Run(Phase::Input);
  Scheduler::RunFrame(Time::UnscaledDelta());
  Scenes::AdvanceLoads();
  Lifecycle::RunStarts();
  RunPhysicsSteps();

  StartAndRun(Hook::Update);
  DelayedCalls::RunDue();
  RunningRoutine::ResumeDue(RunningRoutine::Moment::Update);
  Run(Phase::Update);

  Lifecycle::RunStarts();
  Run(Phase::Animation);
  StartAndRun(Hook::AnimationStep);
  StartAndRun(Hook::LateUpdate);
  Run(Phase::LateUpdate);
  // What was doomed so far goes before layout and rendering; what is doomed later waits for the
  // second flush below.
  Lifecycle::FlushDestruction();

  Run(Phase::Layout);
  Run(Phase::Render);

  StartAndRun(Hook::EndOfFrame);
  RunningRoutine::ResumeDue(RunningRoutine::Moment::FrameEnd);
  Run(Phase::EndOfFrame);
  Lifecycle::FlushDestruction();
  Lifecycle::ReleaseDestroyed();
  stepping = false;
}

void World::RunPhysicsSteps() {
  Time::State& time = Time::state;
  // With physics at 0.10, a step of 0.02 and scaled time at 0.15, this runs the steps to 0.12 and
  // 0.14 and leaves 0.01 for a later frame.
  while (Time::HasReached(time.scaled, time.physics + time.physicsStep)) {
    time.physics += time.physicsStep;
    Lifecycle::RunStarts();
    time.inPhysicsStep = true;
    Lifecycle::RunFrameHook(Hook::PhysicsStep);
    Run(Phase::Physics);
    RunningRoutine::ResumeDue(RunningRoutine::Moment::PhysicsStep);
    time.inPhysicsStep = false;
  }
}

bool World::AddSystem(Phase phase, const char* name, std::function<void()> run, int order) {
  // Run may be walking this very list, and a push could reallocate it under the loop.
  if (stepping) throw InvalidOperationError("The system '{}' cannot be added during a frame", name);
  std::vector<System>& systems = Registered().systems[static_cast<int>(phase)];
  // The name is kept as a view, so its characters must outlive the system, as those of a string
  // literal do.
  systems.push_back({order, name, std::move(run)});
  std::stable_sort(systems.begin(), systems.end(), [](const System& a, const System& b) {
    return std::tie(a.order, a.name) < std::tie(b.order, b.name);
  });
  return true;
}

bool World::AddReset(std::function<void()> reset) {
  Registered().resets.push_back(std::move(reset));
  return true;
}

void World::Reset() {
  Guarded("unloading the scenes", &Scenes::UnloadEverything);
  RunningRoutine::Reset();
  DelayedCalls::Reset();
  Scenes::Reset();
  Lifecycle::Reset();
  for (const std::function<void()>& reset : Registered().resets) Guarded("a reset of the world", reset);
  Time::state = {};
  stepping = false;
  quitRequested = false;
}

void World::RequestQuit() { quitRequested = true; }

bool World::QuitRequested() { return quitRequested; }

void World::Quit() {
  Lifecycle::RunQuitHooks();
  Reset();
}

}  // namespace pelluna
