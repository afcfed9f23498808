/*
 * Declares a panel controller that keeps weak references to meter, award-label and family-score
 * objects, together with the id of the pet on display. Pet data enters through the public display
 * and update methods, while private callbacks and a routine serve the animations. The routine's
 * handle is the only record here of whether the heart is playing.
 */
#pragma once

#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class Animator;
class PlxPlayerAvatar;
class PlxPlayerStats;

/// A pet's four care meters, the labels that fly out of them when they rise, the heart when pet care is full, and
/// the family-score label.
class FamilyScoreController : public BaseController {
 public:
  static void Describe(Type<FamilyScoreController>& type);

  void DisplayPetDataById(PlxOID pet);
  void DisplayActivePetData(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);
  void UpdateData(Ref<PlxPlayerStats> stat, int delta, String source);
  void GetPetData(PlxOID pet);
  static void SetData(const Weak<SceneObject>& meter, int value);
  static void SendUpdate(const Weak<SceneObject>& meter, int value);

  PlxOID DisplayPetId() const { return displayPetId; }
  // No separate flag exists: the answer follows the handle, so code that starts or ends the
  // routine must keep that handle current.
  bool IsHeartPlaying() const { return static_cast<bool>(heartAnimationTimer); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { ClearHeartAnimationTimer(); }
  void OnDestroy() override;

 private:
  void OnPetCareAnimationComplete();
  void OnPetCareFullAnimationComplete();
  void OnFamilyScoreAnimationStart();
  void OnFamilyScoreAnimationComplete();
  void ClearHeartAnimationTimer();
  Routine HeartAnimationTimer();
  int PetCareLevel() const;

  // Weak references do not keep the scene objects alive, so test each one before use.
  Weak<SceneObject> HappinessMeter;
  Weak<SceneObject> HungerMeter;
  Weak<SceneObject> EnergyMeter;
  Weak<SceneObject> PetCareMeter;
  Weak<SceneObject> HappinessAward;
  Weak<SceneObject> HungerAward;
  Weak<SceneObject> EnergyAward;
  Weak<SceneObject> PetCareAward;
  Weak<SceneObject> FamilyScoreAward;
  Weak<SceneObject> FamilyScoreParent;
  Weak<Animator> PetCareAnimator;
  PlxOID displayPetId;
  Weak<SceneObject> FamilyScoreAwardOriginParent;
  Vector3 FamilyScoreAwardOrigin;
  RoutineHandle heartAnimationTimer;
};

}  // namespace pelluna
