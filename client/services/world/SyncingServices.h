#pragma once

#include "client/services/world/SyncActionType.h"
#include "core/async/Promise.h"
#include "protocol/components/ComponentServiceManager.h"
#include "protocol/messages/world/sync/PlxFindPlayerSvc.h"

namespace pelluna {

struct PlxOIDIntPair;
class PlxQth;

/// Tells the sync server what the player's pets do, and asks it for seats. It keeps nothing, so any instance serves.
class SyncingServices : public ComponentServiceManager {
 public:
  using ActionType = SyncActionType;

  ServiceClass GetServiceClass() const override { return ServiceClass::SyncServer; }
  bool RequireAuthentication() const override { return true; }

  // Neither has an answer, and before login nothing is sent.
  static void MovePlayer(PlxOID playerAvatarId, Vector3 position, Quaternion rotation, bool teleport);
  static void ActionNotify(PlxOID targetId, ActionType actionType, const String& parameters, bool isState,
                           bool clearState, int stateIndex, const Ref<PlxQth>& qth = nullptr);

  /// Takes one of an object's seats, or gives it up. Yields the object and the seat, and none when that was denied.
  static Promise<Ref<PlxOIDIntPair>> ReserveObject(PlxOID playerId, PlxOID playerAvatarId, PlxOID reservedObject,
                                                   List<std::optional<int>> ordinals, bool reserve,
                                                   int reservationMaxTime);
  static Promise<Ref<PlxFindPlayerSvc::PlxResponse>> FindPlayer(PlxOID playerId);
};

}  // namespace pelluna
