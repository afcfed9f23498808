/*
 * Runs a group game on top of the looking-for-group flow: it loads the settings, shares pets
 * through the quest services and turns object pushes into events about what other players share.
 * Outgoing objects carry the player quest's oid as their parent, and incoming pushes are matched
 * by that same parent, so a playerQuest must exist before a pet is shared. When the quest closes,
 * control passes to the awards window and from its callback to the leaderboard, or straight to the
 * leaderboard when there is no window to show.
 */
#include "world/quests/groups/GroupGameQuestController.h"

#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/nodes/IQuestView.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/world/PlxSynchronizableObject.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/framework/QuestKind.h"
#include "world/social/leaderboards/LeaderboardController.h"

namespace pelluna {

namespace {

using Self = GroupGameQuestController;

}  // namespace

PELLUNA_COMPONENT(GroupGameQuestController);
const QuestKind<GroupGameQuestController> kGroupGameKind({"GroupGame"});

// Without a JSON asset this finishes with settings untouched, which is why the readers below test
// GetSettings() before they use it.
Promise<> GroupGameQuestController::LoadSettings() {
  if (const auto asset = DownloadManager::FirstAsset(quest, AssetKinds::kJson))
    settings = co_await DownloadManager::LoadAsset<GroupGameSettings>(asset);
}

void GroupGameQuestController::Start() {
  LFGGameQuestController::Start();
  OnPlayerLeft.Add(this, &Self::OnSomebodyLeft);
  OnQuestClosed.Add(this, [this](const AwardList& granted, const auto&) { ShowAwards(granted); });
}

Promise<Self::SharedObjects> GroupGameQuestController::GetSyncedAvatars(const SharedObjects& templates) {
  return services->GetSyncedItems(playerQuest->oid, quest->oid, templates, false);
}

Promise<> GroupGameQuestController::AddSyncedAvatar(Ref<PlxPlayerAvatar> pet, String attribute) {
  co_await services->AddSyncedItems(playerQuest->oid, quest->oid, {AsShared(*pet, attribute)}, false);
}

Promise<> GroupGameQuestController::RemoveSyncedAvatar(Ref<PlxPlayerAvatar> pet, String attribute) {
  co_await services->RemoveSyncedItems(playerQuest->oid, quest->oid, {AsShared(*pet, attribute)}, false);
}

// The instance id is the pet's own oid, so adding and later removing the same pet name the same
// shared object. The attribute travels inside state, under the key "attribute".
Ref<PlxSynchronizableObject> GroupGameQuestController::AsShared(const PlxPlayerAvatar& pet,
                                                                const String& attribute) const {
  const auto shared = New<PlxSynchronizableObject>();
  shared->instanceID = pet.oid;
  shared->templateID = pet.avatarID;
  shared->parentInstanceID = playerQuest->oid;
  shared->ownerID = pet.playerID;
  shared->state = {{"attribute", attribute}};
  return shared;
}

void GroupGameQuestController::AddSubscriptions() {
  LFGGameQuestController::AddSubscriptions();
  // Each pair of receiver and method here has its match in RemoveSubscriptions; a channel added to
  // one must be added to the other.
  Subscribe(PlxAddObjectNotify::kChannel, {this, &Self::OnAddObject});
  Subscribe(PlxRemoveObjectNotify::kChannel, {this, &Self::OnRemoveObject});
}

void GroupGameQuestController::RemoveSubscriptions() {
  LFGGameQuestController::RemoveSubscriptions();
  UnSubscribe(PlxAddObjectNotify::kChannel, {this, &Self::OnAddObject});
  UnSubscribe(PlxRemoveObjectNotify::kChannel, {this, &Self::OnRemoveObject});
}

// playerQuest is tested first because pushes can come while there is no instance. A push for
// another instance gives false, and so does one that carries this player's own oid, so a pet that
// the player adds is not reported back as somebody else's.
bool GroupGameQuestController::IsFromAnother(PlxOID instance, PlxOID player) const {
  return playerQuest && instance == playerQuest->oid && player != GetSession()->Player()->oid;
}

void GroupGameQuestController::OnAddObject(Ref<PlxClientNotify> push) {
  const auto added = push.As<PlxAddObjectNotify>()->Body();
  if (!IsFromAnother(added->parentInstanceID, added->pid)) return;
  const auto shared = New<PlxSynchronizableObject>();
  shared->instanceID = added->instanceID;
  shared->templateID = added->templateID;
  shared->parentInstanceID = added->parentInstanceID;
  shared->ownerID = added->pid;
  shared->state = added->state;
  OnAddSyncedItem.Raise(shared);
}

void GroupGameQuestController::OnRemoveObject(Ref<PlxClientNotify> push) {
  const auto removed = push.As<PlxRemoveObjectNotify>()->Body();
  if (!IsFromAnother(removed->parentInstanceID, removed->pid)) return;
  // Only the two ids are filled in on removal; parent, owner and state stay at their defaults, so
  // listeners should find their copy by instanceID.
  const auto shared = New<PlxSynchronizableObject>();
  shared->instanceID = removed->instanceID;
  shared->templateID = removed->templateID;
  OnRemoveSyncedItem.Raise(shared);
}

void GroupGameQuestController::OnSomebodyLeft(PlxOID player) {
  // Another player's departure leaves the spawned items alone; they go only when the player who
  // leaves is the local one.
  if (player == GetSession()->Player()->oid) UnSpawnItems();
}

void GroupGameQuestController::ShowAwards(AwardList granted) {
  // With nothing granted no window opens, so no callback would ever lead on to the leaderboard; it
  // is opened directly.
  if (granted.IsEmpty()) return ShowLeaderboard();
  using Display = AwardController::AwardDisplayType;
  // The settings name the window style as text. No settings, or text that does not parse as a
  // display type, ends as Default.
  const auto named = GetSettings() ? ParseEnum<Display>(GetSettings()->awardUIType.View()) : std::nullopt;
  const auto window = AwardController::Instantiate(granted, named.value_or(Display::Default));
  if (!window) return ShowLeaderboard();
  if (const auto view = window->GetComponent<IQuestView>()) view->Initialize(this, false);
  // The leaderboard waits for the window's callback, so that it does not open on top of the
  // awards.
  window->callbackDelegate = {this, &Self::ShowLeaderboard};
}

void GroupGameQuestController::ShowLeaderboard() {
  const auto groupSettings = GetSettings();
  // The player must still be among joinedPlayers: somebody who has already been taken out of the
  // list gets no leaderboard, even when the settings ask for one.
  if (groupSettings && groupSettings->hasLeaderboard && joinedPlayers.Contains(GetSession()->Player()->oid)) {
    LeaderboardController::Open(quest->oid, LeaderboardController::kGroupGameVotes);
  }
}

}  // namespace pelluna
