#pragma once

#include <vector>

#include "core/math/Color.h"
#include "core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace pelluna {

class CapsuleCollider;
class Material;
class PetController;
class Template;

/// One ball of a ball pit.
class BallPitBall : public Component {
 public:
  void SetMaterial(const Ref<Material>& material) const;
  void Start() override;
};

/// A pit of coloured balls that a pet can sit in. Balls that have fallen out are replaced when the pet walks away.
class BallPitController : public Component {
 public:
  static void Describe(Type<BallPitController>& type);

  void SpawnBalls(int createNumberBalls);
  /// Removes the balls that have fallen out, and says how many.
  int ResetBalls();
  void ExitOuterBounds() { SpawnBalls(ResetBalls()); }
  void OnMounted(Weak<PetController> pet);
  void OnUnMounted();
  void Start() override;
  void OnDestroy() override { OnUnMounted(); }

 private:
  void SpawnBall();
  Vector3 GetPosition() const;
  void OnValueUpdated(float radius);

  Weak<SceneObject> ballContainer;
  Ref<Template> ballTemplate;
  int numberOfBalls = 200;
  float width = 2;
  float depth = 2;
  float wallThickness = 0.17f;
  /// Where the balls are put. One that lies lower has fallen out.
  float floorHeight = 0.35f;
  std::vector<Color> colors{{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 0.92156863f, 0.015686275f, 1}};
  std::vector<Ref<Material>> materials;
  /// Pushes the balls away from the pet.
  Weak<CapsuleCollider> cCollider;
};

}  // namespace pelluna
