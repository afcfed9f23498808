#pragma once

#include "core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Keeps a sprite of the world at an object, facing the camera and scaled by its distance. It ends with that object.
class SpriteObjectFollower : public Component {
 public:
  static void Describe(Type<SpriteObjectFollower>& type);

  void SetReferencePosition(const Weak<SceneObject>& object) { referencePosition = object; }
  void OnCreate() override;
  void Update() override;

  Vector3 offset;
  Vector2 minMaxScale{1, 1};
  float scaleFactor = 1;

 private:
  Weak<SceneObject> referencePosition;
};

}  // namespace pelluna
