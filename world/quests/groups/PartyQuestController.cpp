/*
 * Gives the group game an owner, whose id lives on playerQuest. Accepting the quest settles the
 * owner from the instance itself or from its committed rule data, and later notices about another
 * player taking ownership replace it. SetOwnerId is the path that also tells listeners.
 */
#include "world/quests/groups/PartyQuestController.h"

#include "client/session/SessionManager.h"
#include "client/session/settings/quests/PartyQuestSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(PartyQuestController);
const QuestKind<PartyQuestController> kPartyKind({"Party"});

Promise<> PartyQuestController::LoadSettings() {
  if (const auto asset = DownloadManager::FirstAsset(quest, AssetKinds::kJson))
    settings = co_await DownloadManager::LoadAsset<PartyQuestSettings>(asset);
}

// Needs a playerQuest. The id is written before the event, so a listener that reads OwnerId() gets
// the new owner.
void PartyQuestController::SetOwnerId(PlxOID owner) {
  playerQuest->ownerId = owner;
  OnOwnerSet.Raise(owner);
}

Promise<> PartyQuestController::AcceptQuest(bool asOwner) {
  co_await GroupGameQuestController::AcceptQuest(asOwner);
  // A player who did not ask to own the party and already sees an owner needs no query; the event
  // is still raised.
  if (OwnerId() && !asOwner) co_return SetOwnerId(OwnerId());
  // Asking to own an instance that somebody took first only joins it: the server names its owner.
  const auto owners =
      co_await GetPlayerQuestData({"Character.Player.Owner"}, RuleDataSourceType::COMMITTED_OBJECTS, true);
  const PlxOID owner = owners.IsEmpty() ? PlxOID() : owners[0]->groupPlayers.FirstOrDefault();
  // The instance may have gone while the reply was awaited, so it is tested again before it is
  // written to.
  if (!playerQuest) co_return;
  // If this player asks to own the party but the reply names B, B becomes the owner; if the reply
  // names nobody, the id already on the instance is kept and announced.
  if (asOwner) co_return SetOwnerId(owner ? owner : OwnerId());
  playerQuest->ownerId = owner;
}

void PartyQuestController::HandleNotificationNotify(Ref<PlxClientNotify> push) {
  GroupGameQuestController::HandleNotificationNotify(push);
  const Notice notice = push.As<PlxNotificationNotify>()->Body();
  // The player's own acquisition is skipped here because AcceptQuest settles that case.
  const bool isAnother = notice->pid != GetSession()->Player()->oid;
  if (playerQuest && isAnother && IsOfKind(notice, PlxNotificationTypes::QUEST_OWNERSHIP_ACQUIRED))
    SetOwnerId(notice->pid);
}

}  // namespace pelluna
