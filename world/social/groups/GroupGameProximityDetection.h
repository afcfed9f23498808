#pragma once

#include "core/math/Vector3.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class GroupGameQuestController;
class PlxPlayerAvatar;

/// The ground around a group game's place: the player's pet walking in creates the player's instance of the game,
/// and walking out while the game is on asks whether to leave it.
class GroupGameProximityDetection : public BaseController {
 public:
  /// Whether a point lies within the bounds, its edges included.
  struct Bounds {
    float north = 0, south = 0, east = 0, west = 0;
    bool Contains(float x, float z) const { return west <= x && x <= east && south <= z && z <= north; }
  };

  static void Describe(Type<GroupGameProximityDetection>& type);
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Whether a step that the game makes for the pet, from `from` to `to`, leaves the player's games as they are:
  /// stepping off another pet may not take the player out of a game that it plays, which would ask whether to leave
  /// it, nor into the area of a game that it has not chosen, which would join it.
  static bool KeepsInGame(Vector3 from, Vector3 to);

  const Bounds& Area() const { return bounds; }
  bool IsWithinLimits() const { return withinLimits; }
  bool IsExitting() const { return exitting; }

  /// The answer to the question whether to leave the game.
  void OnExitAnswer(bool leave);

 private:
  void OnPetChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);
  void FollowNewPet();
  void Enter();
  void Stay();
  void Exit();
  /// Asks whether to leave the game, unless the player plays none here or is asked already.
  void AskToLeave();
  void Discover();
  bool IsGameOn() const;
  /// Whether the game is on and the signed-in player plays it.
  bool PlaysHere() const;
  /// Lays ground that the paths of pets which only pass by go round.
  void KeepPassersBy();
  Promise<> WalkBack();

  float northLimit = 10, southLimit = 10, eastLimit = 10, westLimit = 10;
  bool lastGroup = false;
  Weak<GroupGameQuestController> controller;
  bool exitting = false;
  Weak<SceneObject> petController;
  bool withinLimits = false;
  /// The pet went out while the player was being taken into the game.
  bool leftWhileJoining = false;
  /// The bounds are known once it has started.
  bool started = false;
  PlxOID locationId;
  Bounds bounds;
  /// The pet whose model is awaited, after the player changed pets.
  PlxOID awaitedPet;
};

}  // namespace pelluna
