/*
 * Carries out what a component offers its callers: switching, operations by name, routines and
 * delayed calls. Operations are looked up in the component's TypeInfo by name and arguments, and
 * the routine they return is started under the operation's name. Changes of state go to Lifecycle,
 * timing to DelayedCalls and routines to RunningRoutine.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"
#include "engine/scene/internal/DelayedCalls.h"
#include "engine/scene/internal/Lifecycle.h"
#include "engine/scene/internal/RunningRoutine.h"

namespace pelluna {

PELLUNA_COMPONENT(Component);

Component::Component() : type(&TypeOf<Component>()) {}

Component::~Component() = default;

void Component::Describe(Type<Component>& type) {
  type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
  type.Field("creationOrder", &Component::creationOrder);
  type.Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
  // Setting the value it already has does nothing, so the lifecycle is synchronized only on a real
  // change.
  if (std::exchange(enabled, value) != value) Lifecycle::Synchronize(*this);
}

// The result tells whether an operation was found, not whether it succeeded: one that throws is
// reported and still gives true. StartOperation, by contrast, throws if there is none and lets
// failures through.
bool Component::CallOperation(std::string_view name, Arguments arguments) {
  const OperationInfo* operation = type->FindOperation(name, arguments);
  if (!operation) return false;
  // The operation may drop the last other reference to this component, which is still used
  // afterwards.
  const Ref<Component> keepAlive = this;
  const std::vector<Argument> padded = TypeInfo::WithMissing(*operation, arguments);
  try {
    StartRoutine(name, operation->call(*operation, *this, padded.data()));
  } catch (...) {
    ReportCaughtFailure(type->Name() + "::" + std::string(name));
  }
  return true;
}

RoutineHandle Component::StartRoutine(Routine routine) { return RunningRoutine::Start(*this, "", std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
  return RunningRoutine::Start(*this, name, std::move(routine));
}

RoutineHandle Component::StartOperation(std::string_view name, Arguments arguments) {
  const OperationInfo* operation = type->FindOperation(name, arguments);
  if (!operation) throw ArgumentError("{} has no operation '{}' for these arguments", type->Name(), name);
  const std::vector<Argument> padded = TypeInfo::WithMissing(*operation, arguments);
  return StartRoutine(name, operation->call(*operation, *this, padded.data()));
}

void Component::StopRoutine(std::string_view name) {
  // Walks a copy, because stopping a routine can change the list.
  for (const Ref<RunningRoutine>& routine : std::vector(routines)) {
    if (routine->Name() == name) routine->Stop();
  }
}

// Looks at the list afresh in each round, so routines added while others stop are stopped too.
void Component::StopAllRoutines() {
  while (!routines.empty()) routines.back()->Stop();
}

// Functions can't be compared, so a call made from a lambda equals nothing, not even itself, and
// can't be cancelled alone.
bool Component::Call::IsSameAs(const Call& other) const {
  return !function && !other.function && method == other.method && operation == other.operation;
}

void Component::Call::Run(Component& component) const {
  if (function) {
    function();
  } else if (method) {
    (component.*method)();
  } else if (!component.CallOperation(operation)) {
    throw ArgumentError("There is no operation '{}' without parameters", operation);
  }
}

void Component::CallAfter(float delay, Call call) { DelayedCalls::Add(*this, delay, 0, std::move(call)); }

void Component::CallRepeating(float delay, float interval, Call call) {
  DelayedCalls::Add(*this, delay, interval, std::move(call));
}

bool Component::IsCallPending(const Call& call) const { return DelayedCalls::IsPending(*this, call); }

void Component::CancelCall(const Call& call) { DelayedCalls::Cancel(*this, &call); }

// A null call stands for all of this component's pending calls.
void Component::CancelAllCalls() { DelayedCalls::Cancel(*this, nullptr); }

void Destroy(const Weak<Component>& component, float delay) {
  if (component) Lifecycle::DestroyLater(*component, delay);
}

void DestroyNow(const Weak<Component>& component) {
  if (component) Lifecycle::DestroyNow(*component);
}

// Finds the component at the same position among those of its class. If two of that class come
// before the original, `earlier` is 2 and the clone's third one is returned; if the clone has
// fewer, the result is null.
Component* detail::CounterpartOn(const Weak<SceneObject>& clone, const Component& original) {
  if (!clone || !original.Object()) return nullptr;
  // Counted by class, because the clone's first hooks may have added or removed components of other classes.
  int earlier = 0;
  for (const Ref<Component>& sibling : original.Object()->ComponentList()) {
    if (sibling.Get() == &original) break;
    if (&sibling->GetType() == &original.GetType()) ++earlier;
  }
  for (const Ref<Component>& candidate : clone->ComponentList()) {
    // The count goes down only for components of the right class, since `&&` skips the decrement
    // for others.
    if (&candidate->GetType() == &original.GetType() && earlier-- == 0) return candidate.Get();
  }
  return nullptr;
}

}  // namespace pelluna
