/*
 * Runs one property in play: its pieces and pets go into managed collections, and what those
 * report is passed on as the property's own events. InitializeMazePieces and InitializeAvatars
 * each build a collection and subscribe handlers to it; Cleanup and CleanupAvatars take the same
 * handlers off, so the two sides must stay matched. Pet changes are judged by comparing the pet's
 * buildingID with this property's oid. The visitor and trading flags live in the parent home;
 * without a parent they read false and setting them does nothing.
 */
#include "protocol/model/homes/PlxPlayerMaze.h"

#include <utility>

#include "protocol/codec/Wire.h"
#include "protocol/model/collections/IAvatarCollection.h"
#include "protocol/model/collections/RecordServices.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxPlayerVillager.h"

namespace pelluna {
namespace {

// With nobody signed in the answer is false, whatever the id.
bool IsSignedIn(PlxOID playerId) {
  const auto player = RecordServices::Get().SignedInPlayer();
  return player && player->oid == playerId;
}

}  // namespace

void PlxPlayerMaze::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(name, size, thumbnail, publishTimestamp, numRooms, numTubes, rating, isLocked, isHomeMaze, isPublished,
       isPublishExpired, playerId, mazePieces, homeThemeId, parentId, sourceId, createDate, currentPlayerAvatarId);
}

void PlxPlayerMaze::InitializeMazePieces() {
  // Without this check a second call would replace the collection with one built from mazePieces,
  // which the first call has emptied.
  if (mazePiecesCollection) return;
  RecordServices::Get().WatchPlayerState(this);
  mazePiecesCollection = RecordServices::Get().NewMazePieces();
  // The exchange hands over the received pieces and leaves mazePieces empty, so from here on
  // GetMazePieces has to read the collection.
  mazePiecesCollection->SetCollectionId(oid, std::exchange(mazePieces, {}));
  mazePiecesCollection->SubscribeToAdds({this, &PlxPlayerMaze::OnAddMazePiece});
  mazePiecesCollection->SubscribeToRemoves({this, &PlxPlayerMaze::OnRemoveMazePiece});
  followsPieces = true;
}

List<Ref<PlxPlayerMazePiece>> PlxPlayerMaze::GetMazePieces() const {
  return mazePiecesCollection ? mazePiecesCollection->GetManagedCollection() : mazePieces;
}

void PlxPlayerMaze::UpdateMazePieces(List<Ref<PlxOIDBooleanPair>> updateList) {
  // The pieces are made ready once their templates have come, which a slow or failed answer can put off.
  InitializeMazePieces();
  mazePiecesCollection->TryUpdateCollection(updateList);
}

void PlxPlayerMaze::OnAddMazePiece(Ref<PlxPlayerMazePiece> piece, AddContext) { OnAddPropertyAttribute.Raise(piece); }

void PlxPlayerMaze::OnRemoveMazePiece(Ref<PlxPlayerMazePiece> piece) { OnRemovePropertyAttribute.Raise(piece); }

Promise<> PlxPlayerMaze::InitializeAvatars(List<Ref<PlxPlayerAvatar>> stateZero) {
  // Separate stats are made just for someone else's home, since GetStatsService asks the signed-in
  // player for their own. While there is no parent, stats stays null and a later call tries again.
  if (!stats && parent && !IsSignedIn(parent->playerID)) stats = RecordServices::Get().NewStatsOf(parent->playerID);
  if (!avatarCollection) {
    avatarCollection = RecordServices::Get().NewAvatars();
    // The given pets count only when the collection is built; a later call with another list keeps
    // the existing collection and just waits for it.
    if (stateZero.IsNone()) {
      avatarCollection->SetCollectionId(playerId, oid);
    } else {
      avatarCollection->SetCollectionId(playerId, oid, stateZero);
    }
    avatarCollection->SubscribeToUpdates({this, &PlxPlayerMaze::OnAvatarUpdate});
    avatarCollection->SubscribeToCurrentObjectChange({this, &PlxPlayerMaze::OnCurrentAvatarChange});
    avatarCollection->SubscribeToAdds({this, &PlxPlayerMaze::OnAvatarAdded});
    avatarCollection->SubscribeToRemoves({this, &PlxPlayerMaze::OnAvatarRemoved});
  }
  co_await avatarCollection->WhenLoaded();
}

void PlxPlayerMaze::CleanupAvatars() {
  if (!avatarCollection) return;
  avatarCollection->UnSubscribeToUpdates({this, &PlxPlayerMaze::OnAvatarUpdate});
  avatarCollection->UnSubscribeToCurrentObjectChange({this, &PlxPlayerMaze::OnCurrentAvatarChange});
  avatarCollection->UnSubscribeToAdds({this, &PlxPlayerMaze::OnAvatarAdded});
  avatarCollection->UnSubscribeToRemoves({this, &PlxPlayerMaze::OnAvatarRemoved});
  // The member is emptied before the collection's own Cleanup runs, so a call that comes back in
  // finds no collection. A later InitializeAvatars then builds a new one.
  std::exchange(avatarCollection, nullptr)->Cleanup();
}

void PlxPlayerMaze::Cleanup() {
  CleanupAvatars();
  // Reading and clearing the flag in one step makes a second Cleanup stop here instead of
  // unsubscribing twice. The pets are released before this check because they can be followed
  // without the pieces.
  if (!mazePiecesCollection || !std::exchange(followsPieces, false)) return;
  RecordServices::Get().UnwatchPlayerState(this);
  mazePiecesCollection->UnSubscribeToAdds({this, &PlxPlayerMaze::OnAddMazePiece});
  mazePiecesCollection->UnSubscribeToRemoves({this, &PlxPlayerMaze::OnRemoveMazePiece});
  mazePiecesCollection->Cleanup();
}

void PlxPlayerMaze::OnAvatarUpdate(Ref<PlxPlayerAvatar> oldAvatar, Ref<PlxPlayerAvatar> newAvatar) {
  // This comes before the building check because a pet that has just moved out already carries
  // another buildingID, and its move would otherwise go unannounced. The notices after the check
  // concern pets that are in this property.
  newAvatar->NotifyParentChange(*oldAvatar);
  if (newAvatar->buildingID != oid) return;
  newAvatar->NotifyGrowthChanges(*oldAvatar, oid);
  newAvatar->NotifyKindlesChange(*oldAvatar, oid);
  newAvatar->NotifyDaycareChange(*oldAvatar, oid);
}

void PlxPlayerMaze::OnCurrentAvatarChange(Ref<PlxPlayerAvatar> newCurrentAvatar, bool synchronizeHome) {
  // When the owner's active pet is in another building, this property is left with no current pet,
  // and OnCurrentAvatarChanged is not raised.
  if (newCurrentAvatar->buildingID != oid) {
    currentPlayerAvatarId = {};
    return;
  }
  // The announcement must precede the assignment below, because it finds the previous pet through
  // the old currentPlayerAvatarId.
  if (synchronizeHome) AnnounceCurrentAvatar(newCurrentAvatar);
  currentPlayerAvatarId = newCurrentAvatar->oid;
}

void PlxPlayerMaze::AnnounceCurrentAvatar(Ref<PlxPlayerAvatar> newCurrentAvatar) {
  const auto announce = [this, newCurrentAvatar](Ref<PlxPlayerAvatar> previous) {
    OnCurrentAvatarChanged.Raise(previous, newCurrentAvatar);
  };
  const auto previous = GetCurrentPlayerAvatar();
  // A previous pet in the collection is announced at once, and so is a null one when there was no
  // previous id. If an id is set but its pet is not in the collection, the pet is looked up first
  // and the event waits for the answer, by which time currentPlayerAvatarId may already name the
  // new pet.
  if (previous || !currentPlayerAvatarId) {
    announce(previous);
  } else {
    avatarCollection->TryGetDataObject(currentPlayerAvatarId).Done(this, announce);
  }
}

void PlxPlayerMaze::OnAvatarAdded(Ref<PlxPlayerAvatar> playerAvatar, AddContext context) {
  // The second argument is null when the pet did not come with a villager.
  OnPlayerAvatarAdded.Raise(playerAvatar, context.object.As<PlxPlayerVillager>());
}

void PlxPlayerMaze::OnAvatarRemoved(Ref<PlxPlayerAvatar> playerAvatar) { OnPlayerAvatarRemoved.Raise(playerAvatar); }

void PlxPlayerMaze::SetProfileAvatarData(const IPlayer& source) {
  backgroundID = source.backgroundID;
  imageID = source.imageID;
  borderID = source.borderID;
  backgroundItem = source.backgroundItem;
  imageItem = source.imageItem;
  borderItem = source.borderItem;
  worldName = source.WorldName();
}

void PlxPlayerMaze::OnChangePlayerState(PlxOID changedPlayerId, bool acceptVisitors, bool tradingAllowed) {
  if (changedPlayerId != playerId) return;
  SetAcceptVisitors(acceptVisitors);
  SetTradingAllowed(tradingAllowed);
}

bool PlxPlayerMaze::AcceptVisitors() const { return parent && parent->acceptVisitors; }

void PlxPlayerMaze::SetAcceptVisitors(bool value) {
  if (parent) ChangeFlag(parent->acceptVisitors, value, OnPlayerAcceptVisitorChanged);
}

bool PlxPlayerMaze::TradingAllowed() const { return parent && parent->tradingAllowed; }

void PlxPlayerMaze::SetTradingAllowed(bool value) {
  if (parent) ChangeFlag(parent->tradingAllowed, value, OnPlayerTradingAllowedChanged);
}

Ref<PlxPlayerAvatar> PlxPlayerMaze::GetCurrentPlayerAvatar() const { return GetPlayerAvatar(currentPlayerAvatarId); }

Ref<PlxPlayerAvatar> PlxPlayerMaze::GetPlayerAvatar(PlxOID playerAvatarId) const {
  return avatarCollection ? avatarCollection->GetDataObject(playerAvatarId) : nullptr;
}

Promise<List<Ref<PlxPlayerAvatar>>> PlxPlayerMaze::GetPlayerAvatars() {
  // This may be the call that starts following the pets, so it has the same lasting effect as
  // InitializeAvatars.
  co_await InitializeAvatars();
  co_return GetPlayerAvatarsImmediate();
}

List<Ref<PlxPlayerAvatar>> PlxPlayerMaze::GetPlayerAvatarsImmediate() const {
  if (!avatarCollection) return {};
  return avatarCollection->GetManagedCollection();
}

Promise<Ref<PlxPlayerAvatar>> PlxPlayerMaze::SetActiveAvatar(Ref<PlxPlayerAvatar>) {
  co_return GetCurrentPlayerAvatar();
}

Promise<bool> PlxPlayerMaze::AddPlayerAvatar(Ref<PlxPlayerAvatar> playerAvatar) {
  // Needs InitializeAvatars first, as the collection is used directly.
  return avatarCollection->TryAddDataObject(playerAvatar);
}

bool PlxPlayerMaze::RemovePlayerAvatar(Ref<PlxPlayerAvatar> playerAvatar) {
  return avatarCollection && avatarCollection->RemoveAvatar(playerAvatar);
}

Ref<StatsService> PlxPlayerMaze::GetStatsService() {
  // For another player this is null until InitializeAvatars has run with a parent set.
  return IsSignedIn(playerId) ? RecordServices::Get().SignedInPlayer()->GetStatsService() : stats;
}

void PlxPlayerMaze::Copy(const Ref<PlxZqObject>& source) {
  PlxZqObject::Copy(source);
  const auto other = source.As<PlxPlayerMaze>();
  // A source of another type has still given its base fields by now; the rest stays as it was.
  if (!other) return;
  name = other->name;
  size = other->size;
  thumbnail = other->thumbnail;
  publishTimestamp = other->publishTimestamp;
  numRooms = other->numRooms;
  numTubes = other->numTubes;
  rating = other->rating;
  isLocked = other->isLocked;
  isHomeMaze = other->isHomeMaze;
  isPublished = other->isPublished;
  isPublishExpired = other->isPublishExpired;
  playerId = other->playerId;
  // Empty if the source has already moved its pieces into a collection. The collections,
  // subscriptions and stats are not copied, so the new record follows nothing until it is
  // initialized itself.
  mazePieces = other->mazePieces;
  homeThemeId = other->homeThemeId;
  parentId = other->parentId;
  sourceId = other->sourceId;
  createDate = other->createDate;
  currentPlayerAvatarId = other->currentPlayerAvatarId;
  parent = other->parent;
  backgroundID = other->backgroundID;
  imageID = other->imageID;
  borderID = other->borderID;
}

}  // namespace pelluna
