#pragma once

#include "core/text/Enum.h"
#include "world/characters/npcs/NpcAnimationBase.h"

namespace pelluna {

class AudioList;

/// Animates a shop-keeper or a guide: gestures, voice lines, and walks that end in a given facing.
class NPCAnimationController : public NpcAnimationBase {
 public:
  PELLUNA_ENUM(NPCName, crumblesAdoption, mirabelOddment, moozette);

  NPCAnimationController() : NpcAnimationBase(2, 1) {}

  static void Describe(Type<NPCAnimationController>& type);
  /// The character of that name in the scene, if any.
  static Weak<NPCAnimationController> Find(NPCName name);

  void OnCreate() override;
  void Start() override;
  void Update() override;

  void Speech(const String& voiceLine);
  void StopTalking();

  // Without an agent these do nothing.
  void Move(Vector3 destination);
  void Move(Vector3 destination, Quaternion finalRotation);
  /// Hurries until it is within `slowDownDist`, and walks the rest.
  void MoveLongDistance(Vector3 destination, Quaternion finalRotation, float slowDownDist, float maxTravelSpeed,
                        float maxAcc);

  /// Turns into the final facing in a quarter of a second.
  void FinishTurn();
  static Routine AnimateRotationTowards(Weak<SceneObject> target, Quaternion rotation, float duration);

  NPCName name = NPCName::crumblesAdoption;

 private:
  Routine HandleLinks();
  Routine Hurry(float slowDownDist, float speed, float acceleration);

  Weak<AudioList> audioList;
  /// For characters that never walk.
  bool ignoreNavMeshAgent = false;
  float stoppingDist = 1;
  RoutineHandle hurry;
  float ownAcceleration = 0;
};

}  // namespace pelluna
