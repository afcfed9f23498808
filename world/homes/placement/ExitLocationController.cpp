/*
 * Leaves an interior or a game by loading the session's current zone again and telling the loader
 * where the pet should land. A contact with the trigger, or ReturnToPosition with a new landing
 * place, leads to OnExit, which fills in the loader. Once the zone is there the loader runs
 * AfterLoad, which reads the same fields again to announce the pet on its seat. OnClick takes
 * another way and asks the game in the scene to end.
 */
#include "world/homes/placement/ExitLocationController.h"

#include "client/session/SessionManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/places/InteriorBuildingController.h"
#include "engine/physics/Collider.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxInterestListNotify.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxPlayerVillager.h"
#include "protocol/model/world/PlxReserveState.h"
#include "world/quests/games/IGameView.h"

namespace pelluna {

PELLUNA_COMPONENT(ExitLocationController);

void ExitLocationController::Describe(Type<ExitLocationController>& type) {
  using Self = ExitLocationController;
  type.Field("returnLocation", &Self::returnLocation)
      .Field("returnRotation", &Self::returnRotation)
      .Field("isLocation", &Self::isLocation);
  type.Operation("OnExit", &Self::OnExit).Operation("OnClick", &Self::OnClick);
}

void ExitLocationController::OnTriggerEnter(const Weak<Collider>& other) {
  if (other->Object()->HasTag("Player")) OnExit();
}

void ExitLocationController::OnClick() { FindInScene<IGameExit>()->LeaveGame(); }

void ExitLocationController::ReturnToPosition(Vector3 position, Quaternion rotation, const Ref<PlxOIDIntPair>& seat,
                                              bool location) {
  // These must be stored before OnExit, which copies them into the loader at once.
  returnLocation = position;
  returnRotation = rotation;
  mountingPoint = seat;
  isLocation = location;
  OnExit();
}

void ExitLocationController::OnExit() {
  const auto loader = ZoneLoader::LoadZone(GetSession()->CurrentZoneTemplateId());
  if (landingData) loader->AddLandingAction(*landingData);
  // Without an interior in the scene the loader keeps the target instance it came with.
  if (const auto interior = FindInScene<InteriorBuildingController>())
    loader->targetZoneInstance = interior->zoneInstance;
  loader->doNotRestoreVisibility = true;
  loader->landingPosition = returnLocation;
  loader->landingRotation = returnRotation;
  // AfterLoad tests isLocation as well, so a seat is either both handed to the loader and
  // announced, or neither.
  if (!isLocation) loader->landingSeat = mountingPoint;
  // The callback keeps this component, whose scene is gone by then.
  loader->toExecute = {this, &ExitLocationController::AfterLoad};
}

/// Tells the client, as the sync server would, that the pet has arrived on its seat.
void ExitLocationController::AfterLoad() {
  if (isLocation || !mountingPoint) return;
  const Ref<PlxPlayer> player = GetSession()->Player();
  const auto villager = New<PlxPlayerVillager>();
  villager->oid = player->activePlayerAvatar->oid;
  villager->currentPosition = CorvantaConversion::ToCorvantaPosition(returnLocation);
  villager->reservationState = New<PlxReserveState>();
  // The reservation joins three ids: the player's, the pet's and the pair that names the seat. The
  // pet's must equal villager->oid, set above.
  villager->reservationState->pid = player->oid;
  villager->reservationState->playerVillagerID = villager->oid;
  villager->reservationState->objectOrdinalPair = mountingPoint;
  villager->reservationState->reserved = true;

  const auto arrival = New<PlxAddPlayerNotify>(player->oid, 0, GetSession()->CurrentLocation(), false, 0, 0,
                                               List<Ref<PlxPlayerVillager>>{villager});
  const auto list = New<PlxInterestListNotify>();
  list->Body()->adds.Add(arrival->Body());
  NotificationService<Ref<PlxClientNotify>>::Notify(PlxInterestListNotify::kChannel, list);
}

}  // namespace pelluna
