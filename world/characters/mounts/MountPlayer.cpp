/*
 * Seats pets on an object and keeps the seat, the sync server, the pet's stored record and the
 * camera in step. A pet that walks into the trigger is reserved a seat first if it is this
 * client's own, and Mount then slides it there; MountImmediately places a pet without the slide.
 * OnUnMounted undoes all of this and raises the event, while OnUnmountImmediate clears only the
 * local state. These paths share each seat's occupant, which is empty while the seat is free.
 * Started mounts register in one cache, through which TargetByOID finds a seat from an id and an
 * ordinal.
 */
#include "world/characters/mounts/MountPlayer.h"

#include <cstdlib>

#include "client/services/world/SyncingServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/camera/CameraModeController.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/vehicles/MountOnMobileObject.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {
namespace {

// How far from the seat StoreLanding looks for a point on the navigation mesh.
constexpr float kLandingReach = 9;
constexpr float kExitSlowness = 2;

// Holds, for each id, the mount that started last under it. The references are weak, so an entry
// does not keep a mount alive.
OrderedMap<PlxOID, Weak<MountPlayer>> mountingPointsCache;

// Writes the converted position to the new record alone, so the pet's current record is not moved
// before the update is sent.
Ref<PlxPlayerAvatar> CopyAt(const Ref<PlxPlayerAvatar>& pet, Vector3 position) {
  const auto copy = New<PlxPlayerAvatar>(pet);
  const auto place = CorvantaConversion::ToCorvantaObjectPosition(position);
  copy->x = place->x;
  copy->y = place->y;
  copy->z = place->z;
  return copy;
}

/// Leaves the pets that sit on the item on their own layers, and its zones where rays and clicks pass through them.
void SetItemLayer(SceneObject& part, int layer) {
  // Returning here skips the part's children too. A pet that is itself a mount does not stop the
  // walk, so it changes layer with the item.
  if (part.GetComponent<IPetBehaviour>() && !part.GetComponent<IMountPlayer>()) return;
  if (part.GetLayer() == Layer::kIgnoreRays) return;
  part.SetLayer(layer);
  for (const auto& child : part.Children()) SetItemLayer(*child, layer);
}

}  // namespace

PELLUNA_COMPONENT(MountPlayer);

void MountPlayer::Describe(Type<MountPlayer>& type) {
  using Self = MountPlayer;
  type.Field("waitsAtStart", &Self::waitsAtStart).Field("waitTime", &Self::waitTime);
  type.Field("requireReservation", &Self::requireReservation).Field("persistPosition", &Self::persistPosition);
  type.Field("animation", &Self::animation)
      .Field("exitPoint", &Self::exitPoint)
      .Field("exitAnimation", &Self::exitAnimation);
  // The lambda drops the promise, so whoever sends the operation does not wait for the server. The
  // call is virtual, so a subclass's override runs.
  type.Operation("OnUnMounted", +[](Self& self, Weak<SceneObject> seat) { self.OnUnMounted(seat); });
  type.Operation("OnUnmountImmediate", &Self::OnUnmountImmediate);
}

PlxOID MountPlayer::SpatialIndex(const SceneObject& object) {
  if (const auto placed = object.GetComponent<PlacedItemController>(); placed && placed->GetPlayerItem())
    return placed->GetPlayerItem()->oid;
  if (const auto vehicle = object.GetComponent<MountOnMobileObject>(); vehicle && vehicle->ParentItem())
    return vehicle->ParentItem()->oid;
  const Vector3 position = object.Position();
  // For an object without an item, x counts in hundredths and z in ten-thousandths: x = 1.5 and z
  // = 2 give 150 + 20000 = 20150. The sum is made in 64 bits, then cut to 32. The absolute value
  // is taken in 64 bits again, because the lowest 32-bit number has no positive counterpart in 32.
  const int64_t sum = int64_t{Math::RoundToInt(position.x * 100)} + Math::RoundToInt(position.z * 100 * 100);
  return PlxOID(std::abs(int64_t{static_cast<int32_t>(sum)}));
}

Weak<SceneObject> MountPlayer::TargetByOID(PlxOID objectId, int ordinal) {
  const Weak<MountPlayer> mount = mountingPointsCache.Get(objectId);
  const auto seat = mount ? mount->SeatAt(ordinal) : nullptr;
  return seat ? seat->Object() : nullptr;
}

void MountPlayer::Start() {
  // The id has to be set before the next line, which registers the mount under it. TargetByOID
  // finds nothing here until then.
  SetId(SpatialIndex(*Object()));
  mountingPointsCache[Id()] = this;
  IMountPlayer::Start();
}

void MountPlayer::OnDestroy() {
  // An item that is built anew has registered before its old object goes.
  if (mountingPointsCache.Get(Id()).Get() == this) mountingPointsCache.Remove(Id());
}

Ref<PlxOIDIntPair> MountPlayer::GetMountingPoint(int ordinal) const { return New<PlxOIDIntPair>(Id(), ordinal); }

Weak<MountingPoint> MountPlayer::GetClosestAvailableSpot(Vector3 clickPosition) const {
  Weak<MountingPoint> closest;
  const auto distanceTo = [&](const auto& seat) {
    return Vector3::Distance(clickPosition, seat->Object()->Position());
  };
  for (const auto& seat : Seats()) {
    // The strict comparison keeps the earlier of two seats at the same distance. With every seat
    // occupied, the result stays null.
    if (!seat->IsOccupied() && (!closest || distanceTo(seat) < distanceTo(closest))) closest = seat;
  }
  return closest;
}

List<std::optional<int>> MountPlayer::GetAvailableSeatPositions() const {
  auto ordinals = List<std::optional<int>>::Create();
  for (int i = 0; i < std::ssize(Seats()); ++i) {
    if (!SeatAt(i)->IsOccupied()) ordinals.Add(i);
  }
  return ordinals;
}

// A ride stores nothing, since its pet soon gets off again. Neither does an object whose id is not
// an inventory item's, nor any object while the player is away from home.
bool MountPlayer::StoresPositions() const {
  return waitsAtStart && persistPosition && Id() && Id().ObjectType() == PlxZqObjectTypes::INVENTORY &&
         GetSession()->IAmHome();
}

Promise<Ref<PlxOIDIntPair>> MountPlayer::Reserve(Ref<PlxOIDIntPair> spot, PlxOID playerAvatarId) {
  if (!spot || !requireReservation) co_return GetMountingPoint(0);
  // The seat asked for comes first and the free ones follow as alternatives, so the grant may be
  // for another seat. Asking for 2 while 0, 1 and 2 are free sends 2, 0, 1, 2.
  List<std::optional<int>> wanted{spot->b};
  for (const auto& ordinal : GetAvailableSeatPositions()) wanted.Add(ordinal);
  const auto granted =
      co_await SyncingServices::ReserveObject(GetSession()->Player()->oid, playerAvatarId, Id(), wanted, true, 0);
  if (!granted) throw Rejected("The seat is taken");
  // The object may have been destroyed during the wait for the server. AllSettled keeps a failed
  // update of the record from rejecting a reservation that was granted.
  if (Object() && StoresPositions())
    co_await AllSettled({UpdateMountedAvatarCoordinates(playerAvatarId, granted->b.value_or(0))});
  co_return granted;
}

// Gives the seat up through the same call that reserves one, with the flag turned to false and
// this single ordinal.
Promise<> MountPlayer::Release(PlxOID playerAvatarId, int ordinal) {
  const List<std::optional<int>> seats{std::optional(ordinal)};
  return SyncingServices::ReserveObject(GetSession()->Player()->oid, playerAvatarId, Id(), seats, false, 0).Ignored();
}

void MountPlayer::OnTriggerEnter(const Weak<Collider>& other) {
  // A stroller's baby seat has the id of the pusher's place, and nobody walks into it.
  if (GetComponent<MountOnMobileObject>()) return;
  const auto pet = other->GetComponent<PetController>();
  // Only a pet that is heading for one of this mount's seats is taken; others may pass through the
  // trigger. Nobody is seated in edit mode.
  if (!pet || EditModeControl::EditMode() || !TargetSeatOf(*pet) || !pet->IsOnMeshState()) return;
  const auto rider = pet->ParentController().As<PlayerAvatarController>();
  // Another player's pet, or one without a player avatar controller, is seated without a
  // reservation from here. This client's own pet has to reserve first, and stays off the seat
  // during a group game.
  if (!rider || rider->IsSyncPlayer) {
    Mount(pet, rider);
  } else if (!GetSessionContext()->isPlayingGroupGame) {
    ReserveAndMount(pet, rider);
  }
}

Promise<> MountPlayer::ReserveAndMount(Weak<PetController> pet, Weak<PlayerAvatarController> rider) {
  const auto reservation = Reserve(pet->CurrentTarget(), rider->Id());
  // Waits without throwing, so that a refusal can be checked below and simply leaves the pet
  // standing. Pet and object are checked again because either may have gone meanwhile.
  co_await AllSettled({reservation});
  if (reservation.IsRejected() || !Object() || !pet) co_return;
  // Mount reads the seat from the pet's target, so the target has to become the granted seat
  // first. Otherwise the pet would slide to the one it had asked for.
  pet->SetTarget(reservation.Value(), false);
  co_await Mount(pet, rider);
}

Promise<> MountPlayer::Mount(Weak<PetController> controller, Weak<PlayerAvatarController> parentController) {
  const Weak<MountingPoint> seat = TargetSeatOf(*controller);
  if (!seat) co_return;
  TakeSeatedLayer();
  // The camera turns to the seat before the slide begins. For a ride it is left alone.
  if (waitsAtStart) ShowSeated(parentController, seat->Object());
  const bool sits =
      co_await controller->Mount(controller->Object()->Position(), seat->Object(), true, seat->Object(), animation);
  if (!sits || !seat) co_return;

  // Set only after the slide has succeeded, so the seat counts as free until then. It comes before
  // the message and the event, whose receivers can therefore rely on it.
  seat->occupant = parentController;
  Object()->SendDown("OnMounted", controller);
  OnMount.Raise(controller);
  if (!waitsAtStart) co_await SetDownAfterRide(controller, seat);
}

Promise<> MountPlayer::SetDownAfterRide(Weak<PetController> pet, Weak<MountingPoint> seat) {
  const Deferred<> over;
  // Turns the timer into something to await. Mount awaits this method in turn, which is why its
  // promise for a ride resolves only after the pet is down.
  CallAfter(waitTime, [over] { over.Resolve(); });
  co_await over.GetPromise();
  // A pet that has jumped off early may be sitting elsewhere by now.
  if (!pet || !seat || pet->Object()->Parent() != seat->Object()) co_return;
  const Weak<SceneObject> exit = exitPoint ? exitPoint : Object();
  co_await pet->Unmount(exit->Position(), exit->Rotation(), exitAnimation, kExitSlowness);
}

void MountPlayer::MountImmediately(const Weak<PlayerAvatarController>& parentController,
                                   const Weak<IPetBehaviour>& controller, Vector3 initialPosition, int ordinal) {
  // The seats are brought up to date first, since the lookup by ordinal depends on them. An
  // ordinal without a seat leaves everything unchanged.
  UpdateMountingPoints();
  const Weak<MountingPoint> seat = SeatAt(ordinal);
  if (!seat) return;
  TakeSeatedLayer();
  seat->occupant = parentController;
  controller->MountImmediately(seat->Object(), initialPosition, true, animation);
  ShowSeated(parentController, seat->Object());
  Object()->SendDown("OnMounted", controller);
  OnMountImmediately.Raise(controller);
}

void MountPlayer::ShowSeated(const Weak<PlayerAvatarController>& rider, const Weak<SceneObject>& seat) {
  const auto camera = FindInScene<CameraModeController>();
  // The camera follows only the player's current pet, and not on a mobile object.
  if (!camera || !IsCurrentPet(rider) || GetComponent<MountOnMobileObject>()) return;
  const auto placed = GetComponent<PlacedItemController>();
  camera->FollowSittingObject(Object(), placed && placed->GetPlayerItem()->item->IsABed(), seat);
}

Promise<> MountPlayer::OnUnMounted(Weak<SceneObject> mountPoint) {
  RestoreLayer();
  const auto seat = mountPoint->GetComponent<MountingPoint>();
  // Ignores a seat that belongs to another mount and one that is already empty, so a repeated call
  // neither releases nor raises the event twice.
  if (!seat || SeatAt(seat->Ordinal()) != seat || !seat->IsOccupied()) return Promise<>::Resolved();
  // Emptied before the event is raised, so its handlers already find the seat free. The rider is
  // kept for the steps below.
  const Weak<PlayerAvatarController> rider = std::exchange(seat->occupant, nullptr);

  Promise<> done = Promise<>::Resolved();
  // The record and the reservation are changed only for this client's own pets.
  if (!rider->IsSyncPlayer && StoresPositions()) done = StoreLanding(rider->PlayerAvatar, mountPoint->Position());
  if (!rider->IsSyncPlayer && requireReservation) done = Release(rider->Id(), seat->Ordinal());
  if (const auto camera = FindInScene<CameraModeController>(); camera && IsCurrentPet(rider))
    camera->UnfollowSittingObject();
  OnUnMount.Raise(rider->controller);
  return done;
}

void MountPlayer::OnUnmountImmediate(const Weak<SceneObject>& mountPoint, const Weak<PlayerAvatarController>& rider) {
  RestoreLayer();
  for (const auto& seat : Seats()) {
    // Both seat and rider must match, so a late call for a pet that has left does not evict the
    // one that took its place.
    if (seat && seat->Object() == mountPoint && seat->occupant == rider) seat->occupant = nullptr;
  }
}

void MountPlayer::TakeSeatedLayer() {
  if (!GetComponent<PlacedItemController>()) return;
  // Each seating remembers the layer of the moment, so a pet that joins another leaves the item on the seated layer.
  saveLayer = Object()->GetLayer();
  SetItemLayer(*Object(), Layer::kLargeItems);
}

void MountPlayer::RestoreLayer() {
  if (saveLayer && GetComponent<PlacedItemController>()) SetItemLayer(*Object(), *saveLayer);
  saveLayer.reset();
}

Promise<> MountPlayer::StoreLanding(const Ref<PlxPlayerAvatar>& pet, Vector3 seatPosition) {
  // Takes the nearest navigable point within reach of the seat, or the seat's own position if
  // there is none.
  const auto standing = CopyAt(pet, Navigation::NearestPoint(seatPosition, kLandingReach).value_or(seatPosition));
  // Without a parent, the record no longer says that the pet sits on an item.
  standing->parentID = {};
  if (const auto property = FindInParents<HomeTheme>()) standing->buildingID = property->Id();
  return GetSession()->Player()->UpdateAvatar(standing).Ignored();
}

// Needs a placed item on this object. The position stored is the item's, not the seat's;
// parentOrdinal tells which seat it is.
Promise<Ref<PlxPlayerAvatar>> MountPlayer::UpdateMountedAvatarCoordinates(PlxOID playerAvatarId, int ordinal) {
  const Ref<PlxPlayerItem> item = GetComponent<PlacedItemController>()->GetPlayerItem();
  const auto seated = CopyAt(GetSession()->Player()->GetAvatar(playerAvatarId), Object()->Position());
  seated->parentID = item->oid;
  seated->buildingID = item->playerMazeId;
  seated->parentOrdinal = ordinal;
  return GetSession()->Player()->UpdateAvatar(seated);
}

void MountPlayer::UpdateMountedAvatarsCoordinates() {
  for (const auto& seat : Seats()) {
    // Skips empty seats and other players' pets. StoresPositions is not asked here, so the caller
    // decides whether storing is due.
    if (seat->occupant && !seat->occupant->IsSyncPlayer)
      UpdateMountedAvatarCoordinates(seat->occupant->Id(), seat->Ordinal());
  }
}

}  // namespace pelluna
