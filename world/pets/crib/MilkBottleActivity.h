#pragma once

#include "core/math/Vector3.h"
#include "world/pets/crib/CribActivityBehavior.h"

namespace pelluna {

/// The bottle: held to the baby's mouth, it drinks; the baby counts as fed once it has begun while the bottle is held.
class MilkBottleActivity : public CribActivityBehavior {
 public:
  static void Describe(Type<MilkBottleActivity>& type) {}

  void StartActivity() override;
  void OnDragDelegate(Ref<PointerEvent> eventData) override;
  void OnEndDrag(Ref<PointerEvent> eventData) override;
  void OnPetAnimationComplete(String accent) override;

  bool IsDrinking() const { return drinking; }
  bool BabyFed() const { return babyFed; }

 private:
  void StopDrinking();

  String drinkingSound = "baby_drinking";
  String bottleAsset = "baby_Bottle";
  Vector3 mouthOffSet{0, -0.23f, 0};
  float mouthDistanceEnterThreshold = 50;
  float mouthDistanceExitThreshold = 180;
  Vector3 mouthPos;
  Vector3 mouthPosProjected;
  bool buttonDown = false;
  bool drinking = false;
  bool babyFed = false;
  Weak<SceneObject> mouth;
  Vector3 saveLocalPosition;
  Vector3 saveScale{1, 1, 1};
};

}  // namespace pelluna
