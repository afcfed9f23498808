/*
 * Swings the cloth's external acceleration back and forth between two forces, reversing the target
 * whenever one of them is reached.
 */
#include "world/characters/npcs/NPCWindyHair.h"

#include "engine/physics/SwayingCloth.h"
#include "engine/scene/Time.h"

namespace pelluna {

PELLUNA_COMPONENT(NPCWindyHair);

void NPCWindyHair::Describe(Type<NPCWindyHair>& type) {
  using Self = NPCWindyHair;
  type.Field("clothMod", &Self::clothMod).Field("MaxWindForce", &Self::MaxWindForce);
  type.Field("WindForceIntervals", &Self::WindForceIntervals).Field("NegativeWindForce", &Self::NegativeWindForce);
}

void NPCWindyHair::OnCreate() {
  clothMod->externalAcceleration = NegativeWindForce;
  TargetWindForce = MaxWindForce;
  // Zero or less would never bring the wind to its target.
  if (WindForceIntervals <= 0) WindForceIntervals = 0.1f;
}

void NPCWindyHair::Update() {
  Vector3& wind = clothMod->externalAcceleration;
  // The comparisons below need the wind to land exactly on its target. From 2 to -2 on one axis
  // takes 4 seconds at a rate of 1.
  wind = Vector3::MoveTowards(wind, TargetWindForce, WindForceIntervals * Time::Delta());
  if (wind == MaxWindForce) {
    TargetWindForce = NegativeWindForce;
  } else if (wind == NegativeWindForce) {
    TargetWindForce = MaxWindForce;
  }
}

}  // namespace pelluna
