/*
 * Fills a profile from the wire or from another profile, then answers IPlayer's questions from the
 * pet list it holds rather than by loading. Initialize must follow the filling, because it hands
 * the shared clothing list and this profile's oid to each pet; Cleanup lets the pets release their
 * clothes but leaves the list in place. The stats service is the exception: it is requested on
 * first use and kept.
 */
#include "protocol/model/players/PlxOtherPlayerDetails.h"

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/collections/RecordServices.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayerExternalSite.h"

namespace pelluna {

void PlxOtherPlayerDetails::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerAvatars, clothing, currentPlayerAvatarID, worldName, worldNameSequence, tierID, playerAvatarCount,
       playerFriendCount, findable, findableDuration, externalSites, backgroundID, imageID, borderID, acceptVisitors,
       tradingAllowed, sessionVersion);
}

void PlxOtherPlayerDetails::Initialize() {
  Log::Info("Initialize with version: {}", sessionVersion);
  for (const auto& pet : playerAvatars) pet->Initialize(clothing, oid);
}

void PlxOtherPlayerDetails::Cleanup() {
  for (const auto& pet : playerAvatars) pet->Cleanup();
}

Ref<PlxPlayerAvatar> PlxOtherPlayerDetails::GetCurrentPlayerAvatar() const {
  // A set id that matches no pet does not fall back to the search below; that runs only when the
  // id is none.
  if (currentPlayerAvatarID) return GetPlayerAvatar(currentPlayerAvatarID);
  return playerAvatars.Find([](const auto& pet) { return !pet->parentID; });
}

Ref<PlxPlayerAvatar> PlxOtherPlayerDetails::GetPlayerAvatar(PlxOID playerAvatarId) const {
  return playerAvatars.Find([&](const auto& pet) { return pet->oid == playerAvatarId; });
}

Promise<List<Ref<PlxPlayerAvatar>>> PlxOtherPlayerDetails::GetPlayerAvatars() { co_return playerAvatars; }

Promise<Ref<PlxPlayerAvatar>> PlxOtherPlayerDetails::SetActiveAvatar(Ref<PlxPlayerAvatar> playerAvatar) {
  co_return playerAvatar;
}

Promise<bool> PlxOtherPlayerDetails::AddPlayerAvatar(Ref<PlxPlayerAvatar>) {
  // Not a coroutine, so this throws at the call itself, not through the promise.
  throw NotImplementedError("Pets cannot be added to another player's profile");
}

bool PlxOtherPlayerDetails::RemovePlayerAvatar(Ref<PlxPlayerAvatar> playerAvatar) {
  return playerAvatars.Remove(playerAvatar);
}

Ref<StatsService> PlxOtherPlayerDetails::GetStatsService() {
  if (!stats) stats = RecordServices::Get().NewStatsOf(oid);
  return stats;
}

void PlxOtherPlayerDetails::Copy(const Ref<PlxZqObject>& source) {
  const auto other = source.As<PlxOtherPlayerDetails>();
  // Checked before the first write, so a source of another type leaves this profile unchanged.
  if (!other) throw ArgumentError("A PlxOtherPlayerDetails can only copy another");
  PlxZqObject::Copy(source);
  // Copies share the same pet objects, so Cleanup on one profile also affects the other's pets.
  playerAvatars = other->playerAvatars;
  clothing = other->clothing;
  currentPlayerAvatarID = other->currentPlayerAvatarID;
  worldName = other->worldName;
  worldNameSequence = other->worldNameSequence;
  tierID = other->tierID;
  playerAvatarCount = other->playerAvatarCount;
  playerFriendCount = other->playerFriendCount;
  findable = other->findable;
  findableDuration = other->findableDuration;
  externalSites = other->externalSites;
  backgroundID = other->backgroundID;
  imageID = other->imageID;
  borderID = other->borderID;
  // Written directly, not through ChangeFlag, so a copy raises no event.
  acceptVisitors = other->acceptVisitors;
  tradingAllowed = other->tradingAllowed;
  sessionVersion = other->sessionVersion;
}

}  // namespace pelluna
