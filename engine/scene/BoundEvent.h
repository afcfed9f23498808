#pragma once

#include <array>
#include <vector>

#include "core/object/Event.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// A listener that content attaches to an event: an operation of a component, or of all components of an object.
/// An object itself offers "SetActive" (with a truth value) and "Destroy". Targets need not be active.
struct EventBinding {
  Weak<SceneObject> object;
  /// If set, the only receiver.
  Weak<Component> component;
  String operation;
  /// Passed instead of the event's own arguments: a constant as written, or an object, component or asset.
  String constant;
  Weak<Counted> reference;
  /// Keeps `reference` alive if it is an asset.
  Ref<Asset> asset;

  /// Whether the target has an operation of that name; with a constant or reference, one that accepts it.
  bool HasReceiver() const;
  void Call(Arguments eventArguments) const;
};

/// The listeners of an event that were set in content. Clones get them too.
class EventBindings {
 public:
  void Bind(EventBinding binding) { bindings.push_back(std::move(binding)); }
  void ClearBindings() { bindings.clear(); }
  const std::vector<EventBinding>& Bindings() const { return bindings; }
  void CopyBindingsFrom(const EventBindings& original, const CloneMap& clones);

 protected:
  static void CallAll(std::vector<EventBinding> snapshot, Arguments arguments);

 private:
  std::vector<EventBinding> bindings;
};

/// An event that can be a described field, so that content can listen to it as well as code. Content comes first.
template <class... Args>
class BoundEvent : public Event<Args...>, public EventBindings {
 public:
  void Raise(const Args&... arguments) {
    if (!Bindings().empty()) CallAll(Bindings(), std::array<Argument, sizeof...(Args)>{arguments...});
    Event<Args...>::Raise(arguments...);
  }
};

template <class... Args>
struct ValueTraits<BoundEvent<Args...>> {
  using Value = BoundEvent<Args...>;

  static void Describe(ValueType& type) {
    type.kind = ValueKind::Event;
    type.bindings = [](void* value) -> EventBindings& { return *static_cast<Value*>(value); };
    type.copy = [](const void* from, void* to, const CloneMap& clones) {
      static_cast<Value*>(to)->CopyBindingsFrom(*static_cast<const Value*>(from), clones);
    };
  }
};

}  // namespace pelluna
