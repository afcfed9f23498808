/*
 * Keeps the avatar objects of one player's pets in step with that player's record. Init ties the
 * two together, so that pets added to or removed from the record reach the scene through the two
 * event handlers. Avatars are stored under their pet's id, and the various ways of showing a pet
 * end in one InstantiatePlayerAvatar, which reuses an object that is there already. Switching pets
 * takes one of three routes: saving and reopening at home, retagging pets that are both shown, or
 * putting a new avatar in the old one's place. Much of this waits on promises, so weak references
 * are tested again after a wait.
 */
#include "world/characters/players/PlayerController.h"

#include "client/account/adoption/AdoptionControllerBase.h"
#include "client/session/SessionManager.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxPlayerVillager.h"
#include "protocol/model/world/PlxReserveState.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/vehicles/Stroller.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeController.h"

namespace pelluna {
namespace {

using Pet = PlayerController::Pet;
using Avatar = PlayerController::Avatar;

constexpr PlxOID kNamingZone(4, 16, 0, 9220084);
constexpr float kSecondsBeforeNaming = 3;

// Null means that the pet stands free: an unset parent id counts as no seat, whatever the ordinal
// says.
Ref<PlxOIDIntPair> StoredSeatOf(const PlxPlayerAvatar& pet) {
  return pet.parentID ? New<PlxOIDIntPair>(pet.parentID, pet.parentOrdinal) : nullptr;
}

Vector3 PositionOf(const PlxPlayerVillager& villager) {
  return CorvantaConversion::ToVexoVector3(villager.currentPosition);
}

Quaternion RotationOf(const PlxPlayerVillager& villager) { return CorvantaConversion::ToVexoQuaterion(villager.qth); }

void Retag(const Avatar& avatar) {
  if (avatar) avatar->SetActiveAvatarTag();
}

// Takes the pet by value, since the coroutine outlives its caller. The centre is looked up only
// after the delay, and without one nothing happens.
Promise<> HandOverForNaming(Pet pet) {
  co_await Delay(kSecondsBeforeNaming);
  if (const auto centre = FindInScene<AdoptionControllerBase>()) centre->OnPetPurchasedFromNPCShop(pet);
}

/// Takes the player to where a pet that was bought gets its name.
void NameAvatar(const Pet& pet) {
  // The callback has no owner and holds its own copy of the pet, so it does not depend on the
  // controller that started the journey.
  ZoneLoader::LoadZone(kNamingZone)->toExecute = {kNoOwner, [pet] { HandOverForNaming(pet); }};
}

void GoHomeTo(const Pet& pet) {
  const auto loader = BaseLoader::Add<HomeLoader>();
  loader->targetHomeId = pet->playerID;
  loader->buildingId = pet->buildingID;
  loader->landingObjectId = pet->parentID;
  loader->landingPosition = CorvantaConversion::ToVexoVector3(pet);
  loader->landingRotation = CorvantaConversion::QuaternionFromString(pet->rotation.View());
}

}  // namespace

PELLUNA_COMPONENT(PlayerController);

void PlayerController::Describe(Type<PlayerController>& type) {
  // The promise is dropped here, so whoever runs the operation cannot wait for the save.
  type.Operation("SaveCurrentAvatarPosition", +[](PlayerController& self) { self.SaveCurrentAvatarPosition(); });
}

// Call it once, with a record that is not null, and after SetId: with the id still unset, the
// signed-in player would be taken for somebody else.
void PlayerController::Init(const Ref<IPlayer>& record) {
  player = record;
  isSyncPlayer = Id() != GetSession()->Player()->oid;
  player->OnPlayerAvatarAdded.Add(this, &PlayerController::Player_OnPlayerAvatarAdded);
  player->OnPlayerAvatarRemoved.Add(this, &PlayerController::Player_OnPlayerAvatarRemoved);
}

Avatar PlayerController::GetPlayerAvatar(PlxOID petId) {
  const Weak<SceneObject> object = GetObject(petId);
  return object ? object->GetComponent<PlayerAvatarController>() : nullptr;
}

// An empty id stands for no record or no current pet. Code that leaves out the current pet then
// leaves out none.
PlxOID PlayerController::CurrentPetId() const {
  const Pet pet = player ? player->GetCurrentPlayerAvatar() : nullptr;
  return pet ? pet->oid : PlxOID();
}

Avatar PlayerController::GetCurrentAvatar() { return GetPlayerAvatar(CurrentPetId()); }

// The result has an entry only for pets the record knows, so it need not line up with the
// villagers: of three with one unknown, two entries come back. A creation that fails gives a null
// entry and does not stop the others.
Promise<List<Avatar>> PlayerController::InstantiatePlayerAvatars(Ref<IPlayer> record,
                                                                 List<Ref<PlxPlayerVillager>> villagers) {
  std::vector<PromiseBase> steps;
  List<Promise<Avatar>> creations;
  for (const auto& villager : villagers) {
    if (const Pet pet = record->GetPlayerAvatar(villager->oid)) {
      const auto seat = villager->reservationState ? villager->reservationState->objectOrdinalPair : nullptr;
      creations.Add(
          InstantiatePlayerAvatar(pet, PositionOf(*villager), RotationOf(*villager), seat, villager->actionState));
      steps.push_back(creations.Last());
    } else if (!record.Is<PlxOtherPlayerDetails>()) {
      // The record gets a bare pet with nothing but its id. The addition is waited for, but yields
      // no avatar here.
      const auto unknown = New<PlxPlayerAvatar>();
      unknown->oid = villager->oid;
      steps.push_back(record->AddPlayerAvatar(unknown));
    }
  }
  co_await AllSettled(steps);
  co_return creations.Select([](const auto& creation) { return creation.IsResolved() ? creation.Value() : nullptr; });
}

Promise<Avatar> PlayerController::InstantiatePlayerAvatar(const Pet& pet, Vector3 position, Quaternion rotation,
                                                          const Ref<PlxOIDIntPair>& seat,
                                                          const List<Ref<PlxActionState>>& actionStates) {
  Avatar avatar = GetPlayerAvatar(pet->oid);
  // Noted before a new object is assigned, since afterwards the two cases look alike.
  const bool isShown = static_cast<bool>(avatar);
  if (!isShown) {
    avatar = SceneObject::Create(pet->oid.ToString(), Object())->AddComponent<PlayerAvatarController>();
    avatar->SetId(pet->oid);
    avatar->IsSyncPlayer = isSyncPlayer;
    const Pet active = GetSession()->Player()->activePlayerAvatar;
    // For the signed-in player's active pet the session's own object is used, so that the avatar
    // and the session share one record.
    avatar->PlayerAvatar = active && active->oid == pet->oid ? active : pet;
    AddObject(pet->oid, avatar->Object());
  }
  avatar->InitialPosition = position;
  avatar->InitialRotation = rotation;
  avatar->InitialTarget = seat;
  avatar->InitialStatus = actionStates;
  avatar->SetParentController(this);

  const Promise<Avatar> created = avatar->WhenCreated();
  // Only an avatar that existed before is told to build; it does so with the initial values set
  // above.
  if (isShown) avatar->CreateAvatar();
  return created;
}

Promise<> PlayerController::InstantiatePlayerAvatar(Pet pet, Vector3 offset) {
  const auto creation =
      InstantiatePlayerAvatar(pet, CorvantaConversion::ToVexoVector3(pet) + offset,
                              CorvantaConversion::QuaternionFromString(pet->rotation.View()), StoredSeatOf(*pet));
  // A failed creation is swallowed, and the loading screen below is still told, so that it does
  // not wait for a pet that will not come.
  if (co_await creation.Succeeds() && creation.Value()) creation.Value()->PlayerAvatar = pet;
  if (const auto screen = LoadingScreenManager::Current(); screen && Object()) {
    screen->UpdatePostLoad(pet->oid.ToString());
  }
}

// Not a coroutine: the list is read to its end before the call returns, so a temporary list will
// do. An avatar object that has no model yet is not skipped.
Promise<> PlayerController::InstantiateInactivePlayerAvatars(const List<Pet>& pets, PlxOID currentPetId,
                                                             Vector3 offset) {
  std::vector<PromiseBase> creations;
  for (const Pet& pet : pets) {
    const Avatar shown = GetPlayerAvatar(pet->oid);
    if (pet->oid == currentPetId || (shown && shown->HasAvatar())) {
      // A loading screen may count on every pet of the place, and would wait ten seconds for one made elsewhere.
      if (const auto screen = LoadingScreenManager::Current()) screen->UpdatePostLoad(pet->oid.ToString());
      continue;
    }
    creations.push_back(InstantiatePlayerAvatar(pet, offset));
  }
  return AllSettled(creations);
}

Promise<> PlayerController::InstantiateInactivePlayerAvatars(const List<Pet>& pets, Vector3 offset,
                                                             bool includingActive) {
  return InstantiateInactivePlayerAvatars(pets, includingActive ? PlxOID() : CurrentPetId(), offset);
}

void PlayerController::RemoveInactiveAvatars(PlxOID currentPetId, const List<Pet>& pets) {
  for (const Pet& pet : pets) {
    // Passing the id removes just the scene object. Passing the pet would choose the overload that
    // changes the record too.
    if (pet->oid != currentPetId) RemovePlayerAvatar(pet->oid);
  }
}

void PlayerController::RemoveInactivePlayerAvatars(const List<Pet>& pets) {
  RemoveInactiveAvatars(CurrentPetId(), pets);
}

bool PlayerController::RemovePlayerAvatar(const Pet& pet) {
  // The record is asked first; if it refuses, the avatar stays in the scene.
  if (!player->RemovePlayerAvatar(pet)) return false;
  Log::Info("Removing player:{}", pet->oid);
  RemovePlayerAvatar(pet->oid);
  return true;
}

int PlayerController::RemovePlayerAvatar(PlxOID petId) {
  RemoveObject(petId);
  return GetObjectsCount();
}

Promise<bool> PlayerController::AddPlayerAvatar(const Pet& pet) { return player->AddPlayerAvatar(pet); }

Promise<bool> PlayerController::SwitchActiveAvatar(Pet newPet, Pet previousPet, Weak<SceneObject> place) {
  // Looked up before the record changes, since GetCurrentAvatar would then find the new pet. For
  // another player's profile, which has changed already, the caller has to name the previous pet.
  const Avatar previous = previousPet ? GetPlayerAvatar(previousPet->oid) : GetCurrentAvatar();
  if (!isSyncPlayer && GetSession()->IAmHome()) {
    co_await SwitchAtHome(newPet, previous);
  } else if (GetPlayerAvatar(newPet->oid)) {
    // A profile has changed its current pet already, and refuses to be told.
    if (!player.Is<PlxOtherPlayerDetails>()) co_await player->SetActiveAvatar(newPet);
    Retag(previous);
    Retag(GetPlayerAvatar(newPet->oid));
  } else {
    if (!previous) co_return false;
    co_await ReplaceAvatar(newPet, previous, place);
  }
  co_return true;
}

Promise<> PlayerController::SwitchAtHome(Pet newPet, Avatar previous) {
  // The save comes before the record's change. Without a previous avatar it yields null, and the
  // switch goes through the loader.
  const Pet saved = co_await SaveHomeAvatarPosition(previous);
  co_await player->SetActiveAvatar(newPet);
  Retag(previous);
  // A pet saved from the floor carries the building that is open now, so equal ids mean that the
  // new pet lives here and no loading is needed.
  if (saved && saved->buildingID == newPet->buildingID) {
    co_await FindInScene<HomeController>()->SwitchActiveHomeTheme(newPet, false);
    Retag(GetPlayerAvatar(newPet->oid));
  } else {
    GoHomeTo(newPet);
  }
}

Promise<> PlayerController::ReplaceAvatar(Pet newPet, Avatar previous, Weak<SceneObject> place) {
  Weak<SceneObject> outgoing;
  // Takes the old avatar out of the table but keeps it alive, as its pose and seat are still
  // needed and a failure puts it back.
  RemoveObject(previous->Id(), outgoing);
  const Avatar next = co_await InstantiatePlayerAvatar(newPet, previous->GetPosition(), previous->GetRotation());

  // This stands for other players. For the signed-in player, PrepareOwnReplacement gives the
  // answer instead.
  bool inheritsSeat = previous && !previous->controller.Is<MobileObject>();
  if (!isSyncPlayer && previous) {
    const Promise<bool> preparation = PrepareOwnReplacement(newPet, previous);
    if (!co_await preparation.Succeeds()) {
      // The server keeps the previous pet as the current one.
      RemoveObject(newPet->oid);
      if (previous) AddObject(previous->Id(), outgoing);
      throw Rejected(preparation.GetReason());
    }
    inheritsSeat = preparation.Value();
  }
  if (!previous) co_return;

  if (next && next->controller) {
    const auto seat = previous->GetMountingScript();
    const auto point = previous->GetMountingPoint();
    // The new pet gets the same place on the seat, by ordinal. If the signed-in player's seat is
    // not passed on while the old pet still sits there, neither branch applies and the new pet
    // keeps the pose it was built with.
    if (seat && point && inheritsSeat) {
      seat->MountImmediately(next, next->controller, Vector3::Zero(), point->Ordinal());
    } else if (!seat || isSyncPlayer) {
      next->SetAvatarPostionRotation(place ? place->Position() : previous->GetPosition(),
                                     place ? place->Rotation() : previous->GetRotation());
    }
    next->SetActiveAvatarTag();
  }
  Destroy(outgoing);
}

/// Yields whether the new pet may take over the previous one's seat.
Promise<bool> PlayerController::PrepareOwnReplacement(Pet newPet, Avatar previous) {
  const auto clothes = co_await newPet->GetClothes();
  if (!previous) co_return false;
  const auto seat = previous->GetMountingScript();
  // A pet with clothes does not inherit the seat: the old one first walks to a spot in front of
  // it. Without clothes the seat passes on, unless it belongs to a stroller.
  const bool getsOff = seat && !clothes.IsEmpty();
  if (getsOff) {
    co_await previous->controller->Move(seat->Object()->Position() + seat->Object()->Forward());
  } else {
    co_await previous->UnMountBaby();
  }
  co_await player->SetActiveAvatar(newPet);
  co_return !getsOff && previous && !previous->GetParentScript<Stroller>();
}

Promise<Pet> PlayerController::SaveCurrentAvatarPosition() { return SaveHomeAvatarPosition(GetCurrentAvatar()); }

Promise<Pet> PlayerController::SaveHomeAvatarPosition(const Avatar& avatar) {
  const auto home = FindInScene<HomeController>();
  // A pet on a placed item keeps its stored record, as does one without a controller or outside a
  // home; nothing is sent.
  if (!avatar || !avatar->controller || !home || avatar->GetParentScript<PlacedItemController>()) {
    return Promise<Pet>::Resolved(avatar ? avatar->PlayerAvatar : nullptr);
  }
  const auto position = CorvantaConversion::ToCorvantaObjectPosition(avatar->GetPosition());
  Log::Info("Position = {}", position->ToString());
  // The changes go into a new object, so the avatar's own record is not altered here.
  const auto moved = New<PlxPlayerAvatar>(avatar->PlayerAvatar);
  moved->x = position->x;
  moved->y = position->y;
  moved->z = position->z;
  moved->rotation = CorvantaConversion::QuaternionToString(avatar->GetRotation());
  // Clears the seat, so that StoredSeatOf returns null and the pet next appears standing at the
  // saved position.
  moved->parentID = {};
  moved->parentOrdinal = 0;
  moved->buildingID = home->CurrentPlayerMaze()->oid;
  return GetSession()->Player()->UpdateAvatar(moved);
}

void PlayerController::SetBusyStatus(const String& status) {
  // If the current pet is not shown, the status is dropped and not kept for later.
  if (const Avatar avatar = GetCurrentAvatar()) avatar->SetBusyStatus(status);
}

// A villager brings a live position, though the seat comes from the pet's record. Without one, the
// player's own home reacts only to a pet with no name, and another home shows the pet at its
// stored place. Elsewhere nothing happens.
void PlayerController::Player_OnPlayerAvatarAdded(Pet pet, Ref<PlxPlayerVillager> villager) {
  if (villager) {
    InstantiatePlayerAvatar(pet, PositionOf(*villager), RotationOf(*villager), StoredSeatOf(*pet),
                            villager->actionState);
  } else if (GetSession()->IAmHome()) {
    if (pet->name.IsEmpty()) NameAvatar(pet);
  } else if (GetSession()->CurrentLocation().ObjectType() == PlxZqObjectTypes::PLAYER_MAZE) {
    // The empty id keeps the pet from being skipped as the current one.
    InstantiateInactivePlayerAvatars({pet}, PlxOID(), Vector3::Zero());
  }
}

// Uses the id overload, because the record has let go of the pet already.
void PlayerController::Player_OnPlayerAvatarRemoved(Pet pet) { RemovePlayerAvatar(pet->oid); }

}  // namespace pelluna
