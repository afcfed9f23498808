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
    for (const Entry& entry : handlers) {
      if (const Ref<Component> alive = entry.component) {
        Guarded(alive->GetType().Name(), [&] { (entry.handler->*hook)(argument); });
      }
    }
  }

 private:
  /// The handler is found once, as the list is made: a world tells every pair that touches at every step, and looking
  /// for the interface again at each call was half the work of telling.
  struct Entry {
    Weak<Component> component;
    Handler* handler;
  };

  void Add(const SceneObject& object) {
    for (const Ref<Component>& component : object.ComponentList()) {
      if (Handler* handler = dynamic_cast<Handler*>(component.Get())) handlers.push_back({component, handler});
    }
  }

  std::vector<Entry> handlers;
};

}  // namespace pelluna
