#pragma once

#include <vector>

#include "core/diagnostics/Failure.h"
#include "engine/scene/SceneObject.h"

namespace pelluna {

/// The components that take a kind of news (`Handler`, an interface) on an object and then on the object that it
/// belongs to, if that is another, as a physics world tells its colliders' contacts.
template <class Handler>
class ObjectHandlers {
 public:
  ObjectHandlers(const SceneObject& own, const SceneObject& holder) {
    Add(own);
    if (&holder != &own) Add(holder);
  }

  bool IsEmpty() const { return handlers.empty(); }

  /// Calls each that is still there. A failure is logged and ends only its own call.
  template <class Argument>
  void Call(void (Handler::*hook)(const Argument&), const Argument& argument) const {
    for (const Weak<Component>& handler : handlers) {
      if (const Ref<Component> alive = handler) {
        Guarded(alive->GetType().Name(), [&] { (alive.As<Handler>().Get()->*hook)(argument); });
      }
    }
  }

 private:
  void Add(const SceneObject& object) {
    for (const Ref<Component>& component : object.ComponentList()) {
      if (component.Is<Handler>()) handlers.push_back(component);
    }
  }

  std::vector<Weak<Component>> handlers;
};

}  // namespace pelluna
