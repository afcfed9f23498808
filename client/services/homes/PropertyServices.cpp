/*
 * Keeps the properties of the player named by collectionId in step with the server, for the
 * signed-in player's own home as well as for someone else's. OnBound subscribes the handlers,
 * which then feed two separate flows. New properties come from a fetch, an award or a direct add,
 * and all of them enter the collection through AddToHome. Pushes about players coming, going or
 * changing pets end in SetPetLocation, which rewrites the pet mark on the properties already held.
 */
#include "client/services/homes/PropertyServices.h"

#include "client/services/collection/PushState.h"
#include "client/services/social/FriendServices.h"
#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeNameSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxInterestListNotify.h"
#include "protocol/messages/world/pushes/PlxRemovePlayerNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/world/PlxPlayerVillager.h"

namespace pelluna {

// Profile data is copied from the friend list only when the home belongs to another player who is
// a friend. It reaches just the properties in stateZero; one that joins later through AddToHome
// does not get it here.
void PropertyServices::OnBound(const Records& stateZero) {
  const auto friends = GetSessionContext()->GetService<FriendServices>();
  if (friends && !IsSignedInPlayer(collectionId)) {
    if (const auto owner = friends->GetFriendByFriendPlayerId(collectionId)) {
      for (const auto& property : stateZero) property->SetProfileAvatarData(*owner);
    }
  }
  Listen<PlxAddObjectNotify>(&PropertyServices::OnAddProperty);
  Listen<PlxChangePlayerNotify>(&PropertyServices::ChangeCurrentPlayerAvatarNotify);
  Listen<PlxAddPlayerNotify>(&PropertyServices::AddPlayer);
  Listen<PlxRemovePlayerNotify>(&PropertyServices::RemovePlayer);
  Listen<PlxInterestListNotify>(&PropertyServices::OnInterestListNotify);
  ListenTo(collectionId.ToString(), CallbackDelegate<AwardList>(this, &PropertyServices::OnAwardProperty));
}

Promise<bool> PropertyServices::TryAddDataObject(Ref<PlxPlayerMaze> property, int64_t) {
  AddToHome(property);
  co_return true;
}

// The new name must come in a separate object with the same oid. Renaming the held object itself
// would make the two names equal, and the method would return before sending anything. The
// collection changes only after the server has accepted the name, so a rejected call leaves the
// old one in place.
Promise<Ref<PlxPlayerMaze>> PropertyServices::TryUpdateDataObject(Ref<PlxPlayerMaze> property, Weak<SceneObject>) {
  const auto held = GetDataObject(property->oid);
  if (!held) throw Rejected("No such property");
  if (held->name == property->name) co_return held;
  co_await Call<PlxUpdatePlayerMazeNameSvc>(held->oid, property->name);
  UpdateDataObject(property);
  co_return property;
}

Promise<Ref<PlxPlayerMaze>> PropertyServices::TryGetDataObjectImpl(PlxOID id) {
  const auto property = (co_await Call<PlxGetPlayerMazeSvc>(collectionId, id))->maze;
  if (!property) throw Rejected("No such property");
  // Pieces and templates are prepared before the property joins the collection, so whoever reads
  // it there finds it complete.
  property->InitializeMazePieces();
  co_await Templates()->Resolve(Records{property});
  AddToHome(property);
  co_return property;
}

// A property without a parent borrows that of the first one held, since all of them belong to the
// same home. In an empty collection there is nothing to borrow, and the parent stays unset.
void PropertyServices::AddToHome(const Ref<PlxPlayerMaze>& property) {
  if (!property->parent && !managedCollection.IsEmpty()) property->parent = managedCollection.First()->parent;
  AddDataObject(property);
}

// Writes to every property, so that the pet is marked in one place at most. With properties 5 and
// 7, SetPetLocation(7, 3) clears 5 and puts pet 3 in 7. An id that matches no property clears them
// all.
void PropertyServices::SetPetLocation(PlxOID propertyId, PlxOID petId) {
  for (const auto& property : managedCollection)
    property->currentPlayerAvatarId = property->oid == propertyId ? petId : PlxOID();
}

void PropertyServices::OnAddProperty(Ref<PlxAddObjectNotify::PlxRequest> push) {
  if (!IsSignedInPlayer(push->pid) && IsOfType(push->instanceID, PlxZqObjectTypes::PLAYER_MAZE))
    TryGetDataObject(push->instanceID);
}

void PropertyServices::ChangeCurrentPlayerAvatarNotify(Ref<PlxChangePlayerNotify::PlxRequest> push) {
  if (IsSignedInPlayer(push->pid)) SetPetLocation(push->buildingID, push->currentPlayerAvatarID);
}

// The first villager counts as the pet. A player who arrives without villagers clears the mark
// everywhere, even on the property entered.
void PropertyServices::AddPlayer(Ref<PlxAddPlayerNotify::PlxRequest> push) {
  if (push->pid != collectionId) return;
  const auto villager = push->playerVillagers.FirstOrDefault();
  SetPetLocation(push->lid, villager ? villager->oid : PlxOID());
}

void PropertyServices::RemovePlayer(Ref<PlxRemovePlayerNotify::PlxRequest> push) {
  if (push->pid == collectionId) SetPetLocation();
}

// Removals run last, so an owner who is on both lists ends up nowhere.
void PropertyServices::OnInterestListNotify(Ref<PlxInterestListNotify::PlxRequest> push) {
  for (const auto& added : push->adds) AddPlayer(added);
  for (const auto& removed : push->removes) RemovePlayer(removed);
}

// Relies on each award of the list carrying a playerMaze.
Promise<> PropertyServices::OnAwardProperty(AwardList awards) {
  for (const auto& award : co_await Templates()->Resolve(awards)) {
    award->playerMaze->InitializeMazePieces();
    AddToHome(award->playerMaze);
  }
}

}  // namespace pelluna
