#pragma once

#include "core/math/Quaternion.h"
#include "protocol/model/world/PlxZoneInstance.h"
#include "world/quests/games/GameQuestController.h"

namespace pelluna {

class ExitLocationController;
struct PlxOIDIntPair;

/// What a mini-game is started with. Its replays share the one record.
class GameStartUpData : public Counted {
 public:
  /// Takes the player back to where the game was started.
  void ReturnThrough(ExitLocationController& exit) const;

  List<PlxOID> invitedPlayers;
  // Both are none for a game that is played in the world.
  Ref<PlxZoneInstance> zoneInstanceILeft;
  Ref<PlxZoneInstance> returnZone;
  // Where the pet was, and its seat if it sat.
  Vector3 returnPosition;
  Quaternion returnRotation;
  Ref<PlxOIDIntPair> mountingPoint;
  /// Plays left.
  int replays = 0;
  /// This play is paid with a game token.
  bool isToken = false;
  Weak<GameQuestController> questController;
};

}  // namespace pelluna
