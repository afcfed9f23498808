#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class SceneObject;

/// A trigger collider on a part of a body that takes drops for the body's object, as a pet's reaches up to the tips of
/// its ears, above the collider that seats and pushes it. Its collider is on only while a drop is looked for, so that
/// it takes no taps and touches nothing.
class DropArea : public Component {
 public:
  /// Switches the colliders of all drop areas on or off.
  static void Reach(bool on);
  /// The object for which a drop on that one is meant, if it is a drop area; else none.
  static Weak<SceneObject> OwnerOf(const Weak<SceneObject>& object);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pelluna
