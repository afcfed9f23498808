#pragma once

#include "core/collections/List.h"
#include "core/math/Color.h"
#include "engine/scene/Component.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Collider;

/// Carried by the player's active pet, it sends "InRange" to the objects tagged "Mineable" that come and go ahead of
/// it.
class MiningGear : public BaseController {
 public:
  static void Describe(Type<MiningGear>& type);

  void Start() override;
  void Update() override;

 private:
  float searchRadius = 3.5f;
  /// How far ahead the middle of the search is.
  float offset = 2.75f;
  List<Weak<Collider>> inViewColliders = List<Weak<Collider>>::Create();
};

/// Glitters while mining gear is near.
class ProximitySparkle : public Component {
 public:
  static void Describe(Type<ProximitySparkle>& type);

  void InRange(bool inRange) { particles->SetActive(inRange); }
  void Start() override;

 private:
  Weak<SceneObject> particles;
  Color color{0, 1, 1, 1};
};

}  // namespace pelluna
