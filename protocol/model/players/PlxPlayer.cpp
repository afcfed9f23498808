/*
 * Holds the signed-in player's state and passes pet operations on to one avatar collection.
 * GetPlayerAvatars creates that collection, subscribes this player to its updates and adds, and
 * waits for the load; most other pet calls use the collection unchecked and so must come later.
 * Collection events come back through OnUpdatedAvatar and OnAddAvatar, which turn them into
 * notifications for listeners. Cleanup undoes the subscriptions and drops the collection.
 */
#include "protocol/model/players/PlxPlayer.h"

#include <utility>

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/collections/IAvatarCollection.h"
#include "protocol/model/collections/RecordServices.h"
#include "protocol/model/homes/PlxRaceMode.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"

namespace pelluna {

void PlxPlayer::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // worldName, acceptVisitors and tradingAllowed are not listed, so they do not arrive with this
  // record and are set through their own methods.
  wire(createDate, activePlayerAvatar, homeThemeId, currentRaceMode, workshopOptions, isTutorialCompleted,
       yardBuildingID, lastLogin, playTime, isQA, homeVillagePlotID, storeVillagePlotID, playerStoreID, playerMazeID,
       villageID, backgroundID, imageID, borderID);
}

Promise<List<Ref<PlxPlayerAvatar>>> PlxPlayer::GetPlayerAvatars() {
  if (!avatars) {
    avatars = RecordServices::Get().NewAvatars();
    avatars->SetCollectionId(oid);
    // Subscribing inside the creation branch keeps repeated calls from attaching the handlers
    // twice, and doing it before WhenLoaded means they are in place when the load is awaited.
    avatars->SubscribeToUpdates({this, &PlxPlayer::OnUpdatedAvatar});
    avatars->SubscribeToAdds({this, &PlxPlayer::OnAddAvatar});
  }
  return avatars->WhenLoaded();
}

void PlxPlayer::Cleanup() {
  if (!avatars) return;
  // The delegates are rebuilt from the same object and method as in GetPlayerAvatars; the two
  // pairs have to stay in step, or a handler would stay attached to this player.
  avatars->UnSubscribeToUpdates({this, &PlxPlayer::OnUpdatedAvatar});
  avatars->UnSubscribeToAdds({this, &PlxPlayer::OnAddAvatar});
  // The member is emptied before the collection's own Cleanup runs, so code called from there
  // already finds no avatars. A later GetPlayerAvatars starts again with a new collection.
  // activePlayerAvatar and playerStats are kept.
  std::exchange(avatars, nullptr)->Cleanup();
}

void PlxPlayer::OnUpdatedAvatar(Ref<PlxPlayerAvatar> oldAvatar, Ref<PlxPlayerAvatar> newAvatar) {
  // The new record works out what changed by comparing itself with the old one, so the old record
  // must still hold its earlier values here.
  newAvatar->NotifyGrowthChanges(*oldAvatar, oid);
  newAvatar->NotifyParentChange(*oldAvatar);
  newAvatar->NotifyDaycareChange(*oldAvatar, oid);
}

void PlxPlayer::OnAddAvatar(Ref<PlxPlayerAvatar> playerAvatar, AddContext context) {
  // An add is announced only if its context carries an id equal to this player's oid; one with no
  // id, or with another id, passes silently.
  if (context.id && context.id == oid) OnPlayerAvatarAdded.Raise(playerAvatar, nullptr);
}

List<Ref<PlxPlayerAvatar>> PlxPlayer::GetPlayerAvatarsImmediate() const {
  // Returns what the collection holds at this moment, without starting or awaiting a load.
  if (!avatars) return {};
  return avatars->GetManagedCollection();
}

Ref<PlxPlayerAvatar> PlxPlayer::GetCurrentPlayerAvatar() const { return activePlayerAvatar; }

Ref<PlxPlayerAvatar> PlxPlayer::GetPlayerAvatar(PlxOID playerAvatarId) const {
  return avatars->GetDataObject(playerAvatarId);
}

Ref<PlxPlayerAvatar> PlxPlayer::GetAvatar(PlxOID playerAvatarId) const {
  // The check comes first because GetPlayerAvatar dereferences the collection directly.
  return avatars ? GetPlayerAvatar(playerAvatarId) : nullptr;
}

Promise<Ref<PlxPlayerAvatar>> PlxPlayer::SetActiveAvatar(Ref<PlxPlayerAvatar> playerAvatar) {
  const auto chosen = co_await avatars->TrySetCurrentDataObject(playerAvatar);
  // A baby cannot be made current: the collection answers with an empty record.
  if (chosen && chosen->oid) {
    // Raised before the assignment, while activePlayerAvatar is still the previous pet, so that
    // both the old and the new one can be passed.
    OnCurrentAvatarChanged.Raise(activePlayerAvatar, chosen);
    activePlayerAvatar = chosen;
  }
  // A refused choice yields the pet that was already active, not none, so a caller has to compare
  // the result with its request to notice a refusal.
  co_return activePlayerAvatar;
}

Promise<bool> PlxPlayer::AddPlayerAvatar(Ref<PlxPlayerAvatar>) { co_return true; }

bool PlxPlayer::RemovePlayerAvatar(Ref<PlxPlayerAvatar>) { return true; }

Ref<StatsService> PlxPlayer::GetStatsService() {
  // Created on first request and then shared by later callers; this does not depend on the avatar
  // collection.
  if (!playerStats) playerStats = RecordServices::Get().NewStats();
  return playerStats;
}

Promise<Ref<PlxPlayerAvatar>> PlxPlayer::UpdateAvatar(Ref<PlxPlayerAvatar> playerAvatar) {
  return avatars->TryUpdateDataObject(playerAvatar);
}

Promise<bool> PlxPlayer::AddAvatar(Ref<PlxPlayerAvatar> playerAvatar) {
  return avatars->TryAddDataObject(playerAvatar);
}

Promise<Ref<PlxPlayerAvatar>> PlxPlayer::CombinePlayerAvatars(Ref<PlxPlayerAvatar> firstParent,
                                                              Ref<PlxPlayerAvatar> secondParent,
                                                              Ref<PlxPlayerAvatar> claimedBaby, bool keep,
                                                              bool useTokens) {
  return avatars->TryCombineDataObjects(firstParent, secondParent, claimedBaby, {.keep = keep, .useTokens = useTokens});
}

Promise<List<Ref<PlxOIDIntPair>>> PlxPlayer::ConsumeSkillCard(PlxOID playerAvatarId, Ref<PlxPlayerItem> skillCard,
                                                              PlxOID replaceSkill) {
  return avatars->ConsumeSkillItem(playerAvatarId, skillCard, replaceSkill);
}

void PlxPlayer::SetAvatarIcons(List<Ref<PlxItem>> itemList) { avatars->SetAvatarItems(itemList); }

Promise<bool> PlxPlayer::SetAllowVisitor(bool flag) {
  // The answer is stored rather than the request: asking for true and getting false leaves the
  // flag false.
  acceptVisitors = co_await avatars->SetAllowVisitor(flag);
  co_return acceptVisitors;
}

Promise<> PlxPlayer::SetAllowTrading(Ref<PlxPlayerInfoTO> playerInfoTO, bool flag) {
  const bool allowed = co_await avatars->SetAllowTrading(flag);
  // Goes through the setter so that OnPlayerTradingAllowedChanged can be raised; the login info
  // then receives the same answer, which keeps the two in agreement.
  SetTradingAllowed(allowed);
  playerInfoTO->tradingAllowed = allowed;
}

void PlxPlayer::SendEvent(String eventType, PlxOID playerAvatarId, List<String> dynamicAttributes) {
  avatars->AddEvent(eventType, {}, playerAvatarId, {}, 1, false, dynamicAttributes, false);
}

}  // namespace pelluna
