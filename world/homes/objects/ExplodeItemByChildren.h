#pragma once

#include <utility>
#include <vector>

#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace pelluna {

class ParticleSystem;

/// Blows a model apart into the bodies below it, and puts it together again.
class ExplodeItemByChildren : public Component {
 public:
  static void Describe(Type<ExplodeItemByChildren>& type);

  void GoBoom();
  /// Leaves the pieces where they are.
  void StopPhysics();
  void Reform();
  void Start() override;

 private:
  /// In the model's own space.
  struct ExplodableInitialState {
    Weak<SceneObject> piece;
    Vector3 initialVector;
    Quaternion initialQuaternion;
  };

  void BuildReformDictionary(const Weak<SceneObject>& piece);
  /// The layer that a piece had before the model started, and goes back to when it comes to rest.
  int RestingLayerOf(const Weak<SceneObject>& piece) const;

  /// The greatest impulse along x and y.
  float explosionForce = 10;
  /// The impulse along -z.
  float explosionUpForce = 15;
  Weak<ParticleSystem> twinkle;
  /// Parents come before their children.
  std::vector<ExplodableInitialState> childObjectsInitialTransform;
  std::vector<std::pair<Weak<SceneObject>, int>> restingLayers;
};

}  // namespace pelluna
