#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class SwayingCloth;

/// Blows a character's hair to and fro between two winds.
class NPCWindyHair : public Component {
 public:
  static void Describe(Type<NPCWindyHair>& type);
  void OnCreate() override;
  void Update() override;

 private:
  Weak<SwayingCloth> clothMod;
  Vector3 TargetWindForce;
  Vector3 MaxWindForce;
  /// How much the wind changes in a second.
  float WindForceIntervals = 1;
  Vector3 NegativeWindForce;
};

}  // namespace pelluna
