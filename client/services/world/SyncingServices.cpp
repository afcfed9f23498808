/*
 * Sends the player's moves and actions to the sync server, and asks it to reserve objects or find
 * players. Moves and actions are notifications: they are stamped with the signed-in player's id,
 * and dropped when there is no such player. Reservations and searches are calls with an answer,
 * and the reservation takes its player from the caller.
 */
#include "client/services/world/SyncingServices.h"

#include "client/session/ServiceManager.h"
#include "client/session/SessionManager.h"
#include "protocol/messages/world/sync/PlxActionNotify.h"
#include "protocol/messages/world/sync/PlxFindPlayerSvc.h"
#include "protocol/messages/world/sync/PlxMoveNotify.h"
#include "protocol/messages/world/sync/PlxReserveObjectSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxReserveState.h"

namespace pelluna {
namespace {

// Null both without a session and before the session has a player, so callers need only one check.
Ref<PlxPlayer> Sender() { return ServiceManager::GetSession() ? ServiceManager::GetSession()->Player() : nullptr; }

}  // namespace

PELLUNA_COMPONENT(SyncingServices);

void SyncingServices::MovePlayer(PlxOID playerAvatarId, Vector3 position, Quaternion rotation, bool teleport) {
  const auto player = Sender();
  if (!player) return;
  // Engine position and rotation are converted to the server's geometry here, so callers pass
  // engine values.
  ServiceManager::NotificationCall(New<PlxMoveNotify>(CorvantaConversion::ToCorvantaPosition(position),
                                                      CorvantaConversion::ToCorvantaQth(rotation), uint8_t{0},
                                                      player->oid, PlxOID(), playerAvatarId, teleport));
}

void SyncingServices::ActionNotify(PlxOID targetId, ActionType actionType, const String& parameters, bool isState,
                                   bool clearState, int stateIndex, const Ref<PlxQth>& qth) {
  const auto player = Sender();
  if (!player) return;
  const auto message = New<PlxActionNotify>();
  const auto body = message->Body();
  body->targetID = targetId;
  // The enumerator's position goes over the wire: SyncTarget is 0 and SyncDress is 4. A new kind
  // put between them would shift the numbers of those after it.
  body->actionType = static_cast<uint8_t>(actionType);
  body->parameters = parameters;
  // Sent as given, without the conversion that MovePlayer makes, and null when the caller leaves
  // it out.
  body->qth = qth;
  body->isState = isState;
  body->clearState = clearState;
  body->stateIndex = stateIndex;
  body->uid = player->oid;
  ServiceManager::NotificationCall(message);
}

Promise<Ref<PlxOIDIntPair>> SyncingServices::ReserveObject(PlxOID playerId, PlxOID playerAvatarId,
                                                           PlxOID reservedObject, List<std::optional<int>> ordinals,
                                                           bool reserve, int reservationMaxTime) {
  const auto answer = co_await New<ServiceManager>()->Call<PlxReserveObjectSvc>(
      playerId, playerAvatarId, reservedObject, ordinals, reserve, reservationMaxTime);
  const auto state = answer->reserveState;
  // The answer tells who holds the seat now, and what counts as success depends on the request.
  // Taking a seat succeeds when the holder is this player; if another player holds it, the result
  // is null. Giving it up succeeds when there is no holder left. An answer without a state counts
  // as denied.
  const bool isGranted = state && (reserve ? state->pid == playerId : !state->pid.IsSet());
  co_return isGranted ? state->objectOrdinalPair : nullptr;
}

Promise<Ref<PlxFindPlayerSvc::PlxResponse>> SyncingServices::FindPlayer(PlxOID playerId) {
  // The promise is passed on unawaited, with the whole response for the caller to read.
  return New<ServiceManager>()->Call<PlxFindPlayerSvc>(playerId);
}

}  // namespace pelluna
