#pragma once

#include <vector>

#include "core/object/Event.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Tells when its object gains or loses children. Handlers may note the change, but must not alter the hierarchy.
class ChildrenChangedListener : public Component {
 public:
  void OnCreate() override { NoteChildren(); }
  void OnEnable() override { OnChildrenChanged(); }
  void OnChildrenChanged() override {
    if (NoteChildren()) ChildrenChanged.Raise();
  }

  Event<> ChildrenChanged;

 private:
  /// False if they are the same as before: switching a child on or off does not count.
  bool NoteChildren();

  std::vector<Weak<SceneObject>> children;
};

}  // namespace pelluna
