/*
 * Delivers an event to the listeners set in content. Call first settles the arguments, then offers
 * the operation to the receiving components, and turns to the object's own operations only if none
 * of them took it. Bindings hold weak targets, which CopyBindingsFrom redirects when their owner
 * is cloned.
 */
#include "engine/scene/BoundEvent.h"

#include <algorithm>
#include <optional>

#include "core/diagnostics/Failure.h"

namespace pelluna {
namespace {

std::optional<Argument> FixedArgument(const EventBinding& binding) {
  // A constant wins over a reference if both are set. No value at all means that the event's own
  // arguments are passed on.
  if (binding.constant) return Argument::Literal(binding.constant);
  if (binding.reference.Identity()) return Argument(binding.reference);
  return std::nullopt;
}

std::vector<Ref<Component>> Receivers(const EventBinding& binding) {
  if (binding.component) return {binding.component.Lock()};
  // A binding whose component was set but is gone does not widen to the whole object.
  if (binding.object && !binding.component.Identity()) return binding.object->ComponentList();
  return {};
}

bool CallObjectOperation(const EventBinding& binding, Arguments arguments) {
  if (binding.operation == "SetActive" && !arguments.empty() && arguments[0].MatchTo<bool>() != Match::None) {
    binding.object->SetActive(arguments[0].As<bool>());
    return true;
  }
  if (binding.operation != "Destroy") return false;
  Destroy(binding.object);
  return true;
}

template <class T>
void Remap(Weak<T>& reference, const CloneMap& clones) {
  // The cast is needed because the clone is handed back as a base type. Empty references stay as
  // they are.
  if (reference) reference = static_cast<T*>(CloneOf(reference.Get(), clones));
}

}  // namespace

bool EventBinding::HasReceiver() const {
  // The object's own operations are recognized by name alone; a fixed argument is not checked
  // here.
  if (object && !component && (operation == "SetActive" || operation == "Destroy")) return true;
  const std::optional<Argument> fixed = FixedArgument(*this);
  const std::vector<Ref<Component>> receivers = Receivers(*this);
  return std::any_of(receivers.begin(), receivers.end(), [&](const Ref<Component>& receiver) {
    const TypeInfo& type = receiver->GetType();
    return fixed ? type.FindOperation(operation, {&*fixed, 1}) != nullptr : type.HasOperation(operation);
  });
}

void EventBinding::Call(Arguments eventArguments) const {
  const bool targetExists = component.Identity() ? static_cast<bool>(component) : static_cast<bool>(object);
  // A vanished target is normal and passes silently, while a living one that can't take the call
  // is reported below.
  if (!targetExists) return;
  const std::optional<Argument> fixed = FixedArgument(*this);
  const Arguments arguments = fixed ? Arguments(&*fixed, 1) : eventArguments;

  bool received = false;
  for (const Ref<Component>& receiver : Receivers(*this)) {
    // An earlier receiver may have destroyed this one. `|=` still makes the call after a success,
    // so every remaining component gets it.
    if (!receiver->IsDestroyed()) received |= receiver->CallOperation(operation, arguments);
  }
  if (received || (!component && CallObjectOperation(*this, arguments))) return;
  ReportFailure("an event binding", "No operation '" + operation.Str() + "' takes the event's arguments");
}

void EventBindings::CopyBindingsFrom(const EventBindings& original, const CloneMap& clones) {
  bindings = original.bindings;
  for (EventBinding& binding : bindings) {
    Remap(binding.object, clones);
    Remap(binding.component, clones);
    Remap(binding.reference, clones);
  }
}

// Takes the list by value, so that a listener may bind or clear bindings while the calls run.
void EventBindings::CallAll(std::vector<EventBinding> snapshot, Arguments arguments) {
  for (const EventBinding& binding : snapshot) binding.Call(arguments);
}

}  // namespace pelluna
