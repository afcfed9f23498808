// How a pet in the world follows its record onto seats, into cribs and strollers, and into daycare.

#include "client/services/homes/HomeServices.h"
#include "client/session/SessionManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/pets/BabyState.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountBaby.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/FakePetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/vehicles/Stroller.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeController.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {
namespace {

constexpr float kSeatPollSeconds = 0.1f;
constexpr const char* kDaycareSign = "Placeholders/slep001_daycare";

// Builds a new pair from the record, so a later change of the record's seat does not alter a
// target that is already being waited for.
Ref<PlxOIDIntPair> StoredSeatOf(const PlxPlayerAvatar& pet) {
  return New<PlxOIDIntPair>(pet.parentID, pet.parentOrdinal);
}

/// The seats of an item that stands in a property which is loaded.
Weak<MountPlayer> FindPlacedSeat(PlxOID propertyId, PlxOID itemId) {
  // Gives none if the property is not loaded, the item is not in its data, or it has not been
  // placed. The data is asked first, which spares the walk over all placed items when the item
  // does not belong there.
  const auto home = FindInScene<HomeController>();
  const auto property = home ? home->GetHomeTheme(propertyId) : nullptr;
  if (!property || !property->Services()->GetDataObject(itemId)) return nullptr;
  for (const auto& placed : property->FindAllInChildren<PlacedItemController>()) {
    if (placed->GetPlayerItem() && placed->GetPlayerItem()->oid == itemId) return placed->FindInChildren<MountPlayer>();
  }
  return nullptr;
}

}  // namespace

Weak<MountPlayer> PlayerAvatarController::GetMountingScript() const { return GetParentScript<MountPlayer>(); }

Weak<MountingPoint> PlayerAvatarController::GetMountingPoint() const { return GetParentScript<MountingPoint>(); }

Routine PlayerAvatarController::WaitForTarget(Ref<PlxOIDIntPair> target) {
  // A pair without an ordinal means the first seat, number 0.
  const int ordinal = target->b.value_or(0);
  if (GetSession()->IAmHome()) {
    Weak<HomeTheme> property;
    while (!(property = FindInScene<HomeTheme>())) co_await Seconds(kSeatPollSeconds);
    // The property's item list tells whether the seat can turn up at all. Without this way out,
    // the loop below would go on polling for furniture that is gone. A baby does not take it and
    // keeps waiting for its seat.
    const bool seatExists =
        property->Services()->GetItemsImmediate().Any([&](const auto& item) { return item->oid == target->a; });
    if (!seatExists && !IsBaby()) {
      // Only the owner's client corrects the record; a synced pet just stands.
      if (!IsSyncPlayer) ForgetSeat();
      co_return SitDownAtStart(nullptr, ordinal);
    }
  }
  Weak<SceneObject> seat;
  while (!(seat = MountPlayer::TargetByOID(target->a, ordinal))) co_await Seconds(kSeatPollSeconds);
  SitDownAtStart(seat, ordinal);
}

void PlayerAvatarController::ForgetSeat() {
  // The change is made on a copy, which the player then takes in through UpdateAvatar, rather than
  // on the record this pet is following.
  const auto standing = New<PlxPlayerAvatar>(PlayerAvatar);
  standing->parentID = {};
  standing->parentOrdinal = 0;
  GetSession()->Player()->UpdateAvatar(standing);
}

void PlayerAvatarController::SitDownAtStart(const Weak<SceneObject>& seat, int ordinal) {
  // The model may have gone while WaitForTarget was polling; then neither the placing nor the
  // finishing step runs.
  if (!controller) return;
  if (seat) {
    // Inactive objects are searched too, so a seat that is switched off at the moment is still
    // found.
    seat->FindInParents<MountPlayer>(Inactive::Include)->MountImmediately(this, controller, InitialPosition, ordinal);
    if (IsBaby() && seat->FindInParents<Stroller>()) PlayerAvatar->GetBabyState()->MakeAvatarHappy();
  } else {
    StandAtStart();
  }
  // Comes last on both paths, since the pet must be seated or standing before its creation is
  // finished.
  FinalizeAvatar();
}

void PlayerAvatarController::LeaveSeatImmediately() {
  const Weak<SceneObject> body = BehaviourObject();
  if (!body || !body->Parent()) return;
  // The message starts at the body's direct parent and climbs, handing whatever seat script
  // answers both the place and the pet that leaves it.
  body->Parent()->SendUp("OnUnmountImmediate", body->Parent(), Weak<PlayerAvatarController>(this));
}

void PlayerAvatarController::OnSeatReleased(const PlxOIDIntPair& released) {
  const Weak<SceneObject> seat = MountPlayer::TargetByOID(released.a, released.b.value_or(0));
  if (!seat || !controller.Is<PetController>()) return;
  // A baby seat whose WaitAtStart() is false keeps its pet, and the release has no effect.
  if (const auto babySeat = seat->FindInParents<MountBaby>(); babySeat && !babySeat->WaitAtStart()) return;
  LeaveSeatImmediately();

  // A baby goes back into its owner's stroller.
  const auto carer = Owner()->GetCurrentAvatar();
  if (const auto carrier = carer ? carer->FindInChildren<MountPlayer>() : nullptr) {
    // The carrier's seat may be disabled, so it is switched on before the pet is put there.
    carrier->SetEnabled(true);
    carrier->MountImmediately(this, controller, Vector3::Zero(), 0);
  }
}

void PlayerAvatarController::UpdateAvatarParent(PlxOID oldParentId, PlxOID) {
  if (IsKid() && !IsSyncPlayer) {
    // Only a first seat becomes the target: going from none to seat 70 stores 70, while going from
    // 70 to 80, or to none, clears it. Nothing moves here.
    InitialTarget = !oldParentId && PlayerAvatar->parentID ? StoredSeatOf(*PlayerAvatar) : nullptr;
  } else if (IsBaby() && oldParentId) {
    // A building in the record means the new seat stands in a property; none means that the baby
    // is being carried. An owner's baby that had no seat before is not touched by any branch.
    PlayerAvatar->buildingID ? MoveBabyToCrib() : MoveBabyToStroller();
  } else if (IsBaby() && IsSyncPlayer) {
    InitialTarget = StoredSeatOf(*PlayerAvatar);
    CreateAvatar();
  }
}

void PlayerAvatarController::MoveBabyToCrib() {
  const auto crib = FindPlacedSeat(PlayerAvatar->buildingID, PlayerAvatar->parentID);
  LeaveSeatImmediately();
  if (crib && controller) {
    PlayerAvatar->GetBabyState()->RestoreAvatarState();
    crib->MountImmediately(this, controller, Vector3::Zero(), 0);
  } else {
    // The crib is not in a property loaded here, so the baby has gone out of sight and is taken
    // out of the scene.
    Owner()->RemovePlayerAvatar(Id());
  }
}

void PlayerAvatarController::MoveBabyToStroller() {
  for (const auto& stroller : Owner()->FindAllInChildren<Stroller>()) {
    // Checked before the old seat lets go, so a baby whose new stroller is not found stays where
    // it is.
    if (!controller || !stroller->PlayerItem() || stroller->PlayerItem()->oid != PlayerAvatar->parentID) continue;
    LeaveSeatImmediately();
    PlayerAvatar->GetBabyState()->MakeAvatarHappy();
    stroller->FindInChildren<MountPlayer>()->MountImmediately(this, controller, Vector3::Zero(), 0);
    return;
  }
}

void PlayerAvatarController::OnPlayerAvatarDaycareTypeChanged(int, int, PlxOID source) {
  if (!DisplayDaycareSign() || source.ObjectType() != PlxZqObjectTypes::PLAYER_MAZE) return;
  if (!PlayerAvatar->InDaycare()) return RestoreOriginalAvatar();
  // The place comes from the record and not from the model, which may not exist yet.
  InitialPosition = CorvantaConversion::ToVexoVector3(PlayerAvatar);
  InitialRotation = CorvantaConversion::StringEulerAnglesToQuaternion(PlayerAvatar->rotation.View());
  if (PlayerAvatar->parentID) InitialTarget = StoredSeatOf(*PlayerAvatar);
  CreateAvatarSubstitute();
}

void PlayerAvatarController::CreateAvatarSubstitute() {
  // A second call would store the sign itself in saveController and lose the pet's own behaviour.
  if (controller.Is<FakePetController>()) return;
  std::string path = kDaycareSign;
  if (IsKid()) path += "_kid";
  // Only kids have a seated variant, so a kid on a seat or in a vehicle gets
  // "Placeholders/slep001_daycare_kid_mounted", and a seated baby still gets the plain sign.
  if (IsKid() && (GetMountingScript() || controller.Is<MobileObject>())) path += "_mounted";

  const auto sign = Instantiate(Resources::Load<Template>(path), avatar ? avatar->Parent() : Object());
  // From here on, calls meant for the pet reach the sign; the old behaviour waits in
  // saveController, which stays empty if there was no model.
  saveController = std::exchange(controller, sign->GetOrAddComponent<FakePetController>());
  controller->EnableNavigation(false);
  // On a seat this is the origin. A pet that stands free hangs from an object that is nowhere in particular.
  sign->SetLocalPosition(avatar ? avatar->LocalPosition() : Vector3::Zero());
  // Hidden and not destroyed, so that RestoreOriginalAvatar can simply show it again.
  if (avatar) avatar->SetActive(false);
  UpdateMountState();
}

void PlayerAvatarController::RestoreOriginalAvatar() {
  if (!controller.Is<FakePetController>()) return;
  // Must come before the exchange below: BehaviourObject() is still the sign here, and afterwards
  // it would be the pet's own body.
  Destroy(BehaviourObject());
  if (avatar) avatar->SetActive(true);
  controller = std::exchange(saveController, nullptr);
  UpdateMountState();
}

void PlayerAvatarController::UpdateMountState() {
  if (!avatar || !controller) return;
  // Searches from the model, which keeps its place under the seat while the sign stands in, so
  // both exchanges can use this method.
  if (const auto seat = avatar->FindInParents<MountPlayer>()) {
    avatar->Parent()->SendUp("OnMounted", controller);
    controller->RestoreIdleAnimation();
    // The idle animation is restored first, and the seat's own pose is then set over it.
    controller->SetAnimationBooleanParameter("isMounted", true);
    controller->SetAnimationState(seat->Animation());
  }
  // While a sign is up, the vehicle is found in saveController, and its animation is copied to the
  // sign.
  if (const auto vehicle = (saveController ? saveController : controller).As<MobileObject>()) {
    controller->RestoreIdleAnimation();
    controller->SetAnimationState(vehicle->CurrentAnimationState());
  }
}

}  // namespace pelluna
