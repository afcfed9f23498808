/*
 * Applies the server's pushes to one pet collection. ListenToPushes ties a handler to each kind of
 * push, and a handler first tests whose push it is and what it names. New pets are fetched before
 * they join, while changes of state or parent go through UpdateObjectState, which merges the text
 * values into a copy of the held pet and passes that copy to UpdateDataObject. Handlers that fetch
 * are coroutines, so the collection can change while they wait, and what was held before a wait
 * must be looked up again after it.
 */
#include <algorithm>
#include <utility>

#include "client/services/collection/PushState.h"
#include "client/services/pets/AvatarServices.h"
#include "client/session/TemplateCacheService.h"
#include "core/text/Parse.h"
#include "protocol/codec/WireDate.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/world/PlxPlayerVillager.h"

namespace pelluna {
namespace {

using Pet = Ref<PlxPlayerAvatar>;
using State = Map<String, String>;

/// Of the signed-in player's own pets, only these are news: their calls have applied the rest.
constexpr const char* kServerMadeKeys[] = {"DaycareType", "BabyTasks", "GrowthPoints", "BonusAvailable", "Kindles"};

bool IsPet(PlxOID id) { return IsOfType(id, PlxZqObjectTypes::PLAYER_AVATAR); }

bool IsItem(PlxOID id) { return IsOfType(id, PlxZqObjectTypes::INVENTORY); }

// Throws rather than wraps: 40000 would otherwise become -25536 in a 16-bit field.
int16_t ParseShort(std::string_view text) {
  const int value = Parse::Int(text);
  if (!std::in_range<int16_t>(value)) throw FormatError("{} does not fit 16 bits", value);
  return static_cast<int16_t>(value);
}

PlxOID ParseId(std::string_view text) { return PlxOID(Parse::Int64(text)); }

DateTime ParseDate(std::string_view text) { return WireDate::FromMilliseconds(Parse::Int64(text)); }

/// Returns whether that changed anything but the end of daycare.
bool Merge(PlxPlayerAvatar& pet, const State& state, bool keepsBuilding) {
  bool changed = false;
  // A key that the state leaves out keeps its field as it is. A value that cannot be parsed throws
  // after earlier fields were set, which is harmless only because UpdateObjectState passes a copy.
  const auto take = [&](const char* key, auto& field, auto parse) {
    const String* text = state.Find(key);
    if (!text) return;
    const auto value = parse(*text);
    // The comparison has to come before the assignment. Once `changed` is true only the comparison
    // is skipped, and the field is still written.
    changed = changed || field != value;
    field = value;
  };
  take("State", pet.state, ParseShort);
  take("BabyTasks", pet.babyTasks, ParseShort);
  take("KidTasks", pet.kidTasks, ParseShort);
  take("GrowthPoints", pet.growthPoints, ParseShort);
  take("BonusAvailable", pet.bonusAvailable, Parse::Bool);
  take("Kindles", pet.breed, ParseShort);
  take("NewBuildingID", pet.buildingID, ParseId);
  take("DaycareType", pet.daycareType, ParseShort);
  // For a move, a state that names no building means that the pet stands in none, so the old
  // building is cleared and counts as a change. A plain state push keeps it.
  if (!keepsBuilding && pet.buildingID && !state.Contains("NewBuildingID")) {
    pet.buildingID = {};
    changed = true;
  }
  if (const String* end = state.Find("DaycareEndDate")) pet.daycareEndDate = ParseDate(*end);
  return changed;
}

}  // namespace

// Every pet collection hears every push, so each handler first decides whether the push is its business.
void AvatarServices::ListenToPushes() {
  Listen<PlxAddPlayerNotify>(&AvatarServices::AddPlayerNotify);
  Listen<PlxAddObjectNotify>(&AvatarServices::AddObjectNotify);
  Listen<PlxRemoveObjectNotify>(&AvatarServices::RemoveObjectNotify);
  Listen<PlxChangeObjectNotify>(&AvatarServices::ChangeObjectNotify);
  Listen<PlxChangeObjectParentNotify>(&AvatarServices::ChangeObjectParentNotify);
  Listen<PlxChangePlayerNotify>(&AvatarServices::ChangeCurrentPlayerAvatarNotify);
  Listen<PlxNotificationNotify>(&AvatarServices::AwardNotificationHandler, PlxNotificationNotify::AvatarChannel());
}

// Held records of the arriving pets are dropped first, so that the freshly fetched ones take their
// place. A villager whose pet is not in the public profile adds nothing.
Promise<> AvatarServices::AddPlayerNotify(Ref<PlxAddPlayerNotify::PlxRequest> push) {
  if (push->pid != collectionId) co_return;
  for (const auto& villager : push->playerVillagers) {
    if (GetDataObject(villager->oid)) RemoveDataObject(villager->oid, false);
  }
  const Records pets = co_await FetchPublicPets();
  for (const auto& villager : push->playerVillagers) {
    // The villager goes along as the context, which AddDataObject lets through even though it is
    // not this collection's holder id.
    if (const Pet pet = pets.Find(HasId(villager->oid))) AddDataObject(pet, true, villager);
  }
}

Promise<> AvatarServices::AddObjectNotify(Ref<PlxAddObjectNotify::PlxRequest> push) {
  if (IsOfType(push->parentInstanceID, PlxZqObjectTypes::STATEFUL_INSTANCE)) co_return;

  if (push->pid == collectionId && IsPet(push->instanceID)) {
    // As with an awarded pet, only this push tells of the new pet: a refused fetch, the first or the add's own, would
    // leave it out until the next login.
    const PlxOID id = push->instanceID;
    const Pet pet = co_await AskAgainWhenRefused<Pet>([this, id] { return FetchPet(id); });
    if (!pet) co_return;
    // Checked after the fetch, since the pet may have joined during the wait. If it stayed, AddPet
    // would take it as known and only ask for its stats.
    if (GetDataObject(id)) RemoveDataObject(id, false);
    AddPet(pet, true);
  } else if (push->pid != collectionId && IsItem(push->instanceID) && GetDataObject(push->parentInstanceID)) {
    const auto worn = New<PlxPlayerItem>();
    worn->oid = push->instanceID;
    worn->itemID = push->templateID;
    worn->quantity = 1;
    // The item is built from the push alone, so its template must be resolved before a pet wears
    // it.
    co_await Templates()->Resolve(List<Ref<PlxPlayerItem>>{worn});
    // The wearer may have been removed during the wait, so the earlier lookup no longer counts.
    if (const Pet wearer = GetDataObject(push->parentInstanceID)) wearer->AddClothing(worn);
  }
}

void AvatarServices::RemoveObjectNotify(Ref<PlxRemoveObjectNotify::PlxRequest> push) {
  if (IsSignedInPlayer(push->pid) || push->pid != collectionId) return;
  if (IsItem(push->instanceID)) {
    if (const Pet wearer = GetDataObject(push->parentInstanceID)) wearer->RemoveClothing(push->instanceID);
  } else if (IsItem(push->parentInstanceID) && IsPet(push->instanceID)) {
    // A pet leaves only when the push names an item as its parent. Under a parent of another type
    // it stays.
    RemoveDataObject(push->instanceID);
  }
}

void AvatarServices::ChangeObjectNotify(Ref<PlxChangeObjectNotify::PlxRequest> push) {
  if (!push->state || push->pid != collectionId || !IsPet(push->instanceID)) return;
  const bool isServerMade = std::any_of(std::begin(kServerMadeKeys), std::end(kServerMadeKeys),
                                        [&](const char* key) { return push->state.Contains(key); });
  // One listed key lets the whole state through: for the signed-in player, "State" alone is
  // ignored, but "State" with "GrowthPoints" merges both.
  if (IsSignedInPlayer(push->pid) && !isServerMade) return;
  UpdateObjectState(push->instanceID, push->parentInstanceID, {}, {}, push->state, true);
}

Promise<> AvatarServices::ChangeObjectParentNotify(Ref<PlxChangeObjectParentNotify::PlxRequest> push) {
  if (push->pid != collectionId || !IsPet(push->instanceID)) co_return;
  // An unknown pet is fetched first. TryGetDataObjectImpl keeps it only if it stands in this
  // collection's property, and UpdateObjectState ignores a pet that is still not held.
  if (!GetDataObject(push->instanceID)) co_await TryGetDataObject(push->instanceID);
  UpdateObjectState(push->instanceID, push->newParentID, push->newParentTemplateID, push->oldParentID, push->state,
                    false);
}

Promise<> AvatarServices::ChangeCurrentPlayerAvatarNotify(Ref<PlxChangePlayerNotify::PlxRequest> push) {
  if (!PropertyId() || IsSignedInPlayer(push->pid) || !push->currentPlayerAvatarID) co_return;
  // Asked for first, so that the pet can be in the collection when the change of current pet is
  // passed on.
  co_await TryGetDataObject(push->currentPlayerAvatarID);
  OnCurrentObjectChanged(push->currentPlayerAvatarID, push->synchronizeHome);
}

Promise<> AvatarServices::AwardNotificationHandler(Ref<PlxNotificationNotify::PlxRequest> push) {
  if (!push->oid || push->oid != NotificationId(PlxNotificationTypes::AWARD_OFFERRED)) co_return;
  if (push->pid != collectionId || !IsPet(push->objectID)) co_return;
  // The server gives a pet in this push alone, so a refused fetch, the first or the add's own, would leave the pet out
  // until the next login.
  const PlxOID id = push->objectID;
  // In a property's collection this fetch may already add the pet. AddPet then finds it held and
  // only asks for its stats.
  if (const Pet pet = co_await AskAgainWhenRefused<Pet>([this, id] { return TryGetDataObject(id); })) AddPet(pet, true);
}

void AvatarServices::UpdateObjectState(PlxOID petId, PlxOID parentId, PlxOID parentTemplateId, PlxOID previousParentId,
                                       const State& state, bool keepsBuilding) {
  const Pet held = GetDataObject(petId);
  if (!held) return;

  const auto merged = New<PlxPlayerAvatar>(held);
  // Without a state Merge does not run, so a move that carries none leaves the building alone.
  const bool stateChanged = state && Merge(*merged, state, keepsBuilding);
  if (parentId != held->parentID) {
    merged->parentID = parentId;
    // Reached when the held pet already has the new parent. If the push also gives old and new
    // parent as the same and no field changed, nothing is announced, and a new end of daycare is
    // dropped with the copy. If the old parent differs, the update still goes out.
    merged->parentTemplateID = parentTemplateId;
  } else if (!stateChanged && parentId == previousParentId) {
    return;
  }
  UpdateDataObject(merged);
}

}  // namespace pelluna
