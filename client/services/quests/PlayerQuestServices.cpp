/*
 * Loads and keeps one list of the player's quests and sends the quest commands to the server. The
 * list controller decides which query fills the collection; Initialize must store it before a
 * refresh, a single lookup or CreateQuest, which read it. Queries attach templates to the records
 * before handing them out. Commands wait for the server first, and some then bring local state
 * into line: the held quest's state, the awards or the dock's inventory. Others just pass the
 * answer on, so the collection does not change through them.
 */
#include "client/services/quests/PlayerQuestServices.h"

#include "client/services/collection/TextId.h"
#include "client/services/items/DockServices.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "protocol/messages/commands/friends/PlxClaimSocialRequestsSvc.h"
#include "protocol/messages/commands/friends/PlxManageSocialRequestSvc.h"
#include "protocol/messages/commands/inventory/PlxContributeCompetitionItemSvc.h"
#include "protocol/messages/commands/inventory/PlxContributeItemSvc.h"
#include "protocol/messages/commands/inventory/PlxManageSynchronizedObjectsSvc.h"
#include "protocol/messages/commands/pets/PlxManageBabyStateSvc.h"
#include "protocol/messages/commands/quests/PlxAbandonQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestTransactionSvc.h"
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxFinalizeQuestTransactionSvc.h"
#include "protocol/messages/commands/quests/PlxManageStatefulSubscriptionSvc.h"
#include "protocol/messages/commands/quests/PlxSendQuestInviteSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/commands/quests/PlxUpdateQuestItemSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseQuestSvc.h"
#include "protocol/messages/queries/friends/PlxGetSocialRequestsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/queries/quests/PlxGetInvitedPlayerQuestSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerMissionDetailSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerMissionsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestsByParentSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestItemsSvc.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/world/PlxSynchronizableObject.h"

namespace pelluna {
namespace {

using QuestState = PlxQuestState::PlxValue;
using Shared = PlxManageSynchronizedObjectsSvc;

// GetPlayerQuests sends this limit with offset 0 and asks for no second page, so a hierarchy list
// is whatever one answer holds.
constexpr int kMostQuests = 200;
// AcceptTrade and FinalizeTrade must send the same text, as both name the same transaction of the
// quest.
constexpr const char* kTrade = "Trade";

// Read anew for each request, because the player can move to another zone between two calls.
PlxOID Here() { return ServiceManager::GetSession()->CurrentZoneInstanceId(); }

}  // namespace

// Stores the controller first, since everything below reads it. The push listener is set up even
// when the first load is skipped.
void PlayerQuestServices::Initialize(Weak<IQuestListController> controller) {
  list = controller;
  // A parent instance wins over a hierarchy, as in GetNewCollection. The test is on the instance,
  // but the collection takes the id of ParentId, which TryGetDataObjectImpl later sends along with
  // the instance.
  if (list->ParentInstanceId()) {
    collectionId = list->ParentId();
  } else if (!list->Hierarchy().IsEmpty()) {
    // A hierarchy is text, so an id is derived from it to stand for the collection.
    collectionId = IdOfText(list->Hierarchy());
  }
  Listen<PlxRemoveObjectNotify>(&PlayerQuestServices::OnRemoveObject);
  // The promise is not awaited: Initialize returns before the quests have arrived.
  if (!list->SkipInitialization()) Refresh();
}

Promise<> PlayerQuestServices::Refresh() {
  // A failed load sets the collection to null, so quests from an earlier load do not stay behind
  // as if they were current.
  SetCollection(co_await GetNewCollection().Fail(this, [this] { SetCollection(nullptr); }));
}

// Chooses the source in a fixed order: invitation, then parent instance, then hierarchy. A list
// that goes by invitation ignores the other two even when they are set.
Promise<PlayerQuestServices::Records> PlayerQuestServices::GetNewCollection() {
  if (list->InstancesByInvite()) {
    const PlxOID invitation = list->InvitationPlayerQuestId();
    // With no invitation yet, the result is a successful empty list and no request is sent. Having
    // no source at all is a rejection instead, which Refresh turns into a null collection.
    return invitation ? GetPlayerQuestByInvite(invitation) : Promise<Records>::Resolved(Records::Create());
  }
  // RetrieveUnlocked matters on this path alone: it sends action 10 in place of 8. The hierarchy
  // query sends 8 whatever it says.
  if (list->ParentInstanceId())
    return GetPlayerQuestsByParent(list->ParentInstanceId(), list->ParentId(),
                                   list->RetrieveUnlocked() ? kListUnlockedAction : kListAction);
  return list->Hierarchy().IsEmpty() ? Promise<Records>::Rejected(0) : GetPlayerQuests({list->Hierarchy()});
}

// Finds one quest by fetching the parent's quests again and picking the id from the answer. The
// empty texts stand for the child hierarchy and quest type.
Promise<Ref<PlxPlayerQuest>> PlayerQuestServices::TryGetDataObjectImpl(PlxOID id) {
  const auto answer = co_await Call<PlxGetPlayerQuestsByParentSvc>(list->ParentInstanceId(), collectionId, String(),
                                                                   String(), kListAction);
  const auto playerQuest = answer->playerQuests.Find(HasId(id));
  // An id that the answer does not contain is a rejection, and the collection stays as it was.
  if (!playerQuest) throw Rejected();
  // The template is attached to the record in place, before AddDataObject, so that the quest does
  // not enter the collection without it.
  co_await Templates()->Resolve(Records{playerQuest});
  AddDataObject(playerQuest);
  co_return playerQuest;
}

// Removes the quest locally and sends nothing to the server. It waits a frame first, so the
// collection does not change while the caller is still running. Yields false when the quest was
// not held.
Promise<bool> PlayerQuestServices::TryRemoveDataObject(Ref<PlxPlayerQuest> playerQuest) {
  co_await NextFrame();
  co_return RemoveDataObject(playerQuest) != nullptr;
}

void PlayerQuestServices::OnRemoveObject(Ref<PlxRemoveObjectNotify::PlxRequest> push) {
  // The push's parent must be set as well as equal. A list without a parent instance has an empty
  // id too, and an empty id in the push would otherwise match it. The list is checked first
  // because it is held weakly and may be gone or never set.
  if (list && push->parentInstanceID && push->parentInstanceID == list->ParentInstanceId())
    RemoveDataObject(push->instanceID, true);
}

Promise<PlayerQuestServices::Records> PlayerQuestServices::ResolveAndSort(Records playerQuests) {
  // Must come before the sort, which reads the ordinal from the attached template.
  co_await Templates()->Resolve(playerQuests);
  // A quest without a template counts as ordinal 0. Ordinals 3, none and 1 thus come out as none,
  // 1, 3.
  playerQuests.SortBy([](const auto& playerQuest) { return playerQuest->quest ? playerQuest->quest->ordinal : 0; });
  co_return playerQuests;
}

Promise<PlayerQuestServices::Records> PlayerQuestServices::GetPlayerQuests(List<String> hierarchies) {
  const auto answer = co_await Call<PlxGetPlayerMissionsSvc>(kMostQuests, /*offset=*/0, kListAction, hierarchies);
  co_return co_await ResolveAndSort(answer->playerMissions);
}

Promise<PlayerQuestServices::Records> PlayerQuestServices::GetPlayerQuestsByParent(PlxOID parentInstanceId,
                                                                                   PlxOID parentId, int action,
                                                                                   String childHierarchy,
                                                                                   String childQuestType) {
  // The action goes last in the message, though it is this method's third parameter.
  const auto answer =
      co_await Call<PlxGetPlayerQuestsByParentSvc>(parentInstanceId, parentId, childHierarchy, childQuestType, action);
  co_return co_await ResolveAndSort(answer->playerQuests);
}

Promise<PlayerQuestServices::Records> PlayerQuestServices::GetPlayerQuestByInvite(PlxOID invitationPlayerQuestId) {
  // The lookup is tied to the current zone instance as well as to the invitation.
  const auto playerQuest =
      (co_await Call<PlxGetInvitedPlayerQuestSvc>(PlxOID(), invitationPlayerQuestId, Here()))->playerQuest;
  // No matching quest gives an empty list, not a failure. At most one record comes back, so there
  // is nothing to sort.
  co_return co_await Templates()->Resolve(playerQuest ? Records{playerQuest} : Records::Create());
}

Promise<PlayerQuestServices::Records> PlayerQuestServices::GetPlayerQuestDetails(PlxOID parentId) {
  const auto query = CallQuietly<PlxGetPlayerMissionDetailSvc>(parentId);
  // The value is read only after success. A caller cannot tell a refusal from a quest without
  // steps, since both give an empty list. The steps keep the server's order.
  if (!co_await query.Succeeds()) co_return Records::Create();
  co_return co_await Templates()->Resolve(query.Value()->playerMissionSteps);
}

ServiceManager::Answer<PlxCreateQuestSvc> PlayerQuestServices::CreateQuest(PlxOID questId, PlxOID playerAvatarId,
                                                                           bool asOwner, int16_t sortType) {
  // The new quest is placed under the list's parent instance, so this needs a controller, unlike
  // the commands that take all their ids as arguments.
  const auto answer = co_await Call<PlxCreateQuestSvc>(questId, list->ParentInstanceId(), QuestState::AVAILABLE,
                                                       playerAvatarId, asOwner, sortType);
  // Checked before anything is added, so an answer without a quest leaves the collection
  // unchanged.
  if (!answer->playerQuest) throw Rejected("No quest was created");
  co_await Templates()->Resolve(Records{answer->playerQuest});
  AddDataObject(answer->playerQuest, false);
  co_return answer;
}

ServiceManager::Answer<PlxAcceptQuestSvc> PlayerQuestServices::AcceptQuest(PlxOID playerQuestId, PlxOID questId,
                                                                           PlxOID locationId, bool asOwner) {
  // The held quest keeps its state here; the caller gets the answer and the collection is not
  // updated, unlike in CloseQuest. The same holds for StartQuest.
  return Call<PlxAcceptQuestSvc>(playerQuestId, questId, locationId, asOwner);
}

ServiceManager::Answer<PlxStartQuestSvc> PlayerQuestServices::StartQuest(PlxOID playerQuestId, PlxOID questId,
                                                                         PlxOID locationId) {
  return Call<PlxStartQuestSvc>(playerQuestId, questId, locationId, nullptr);
}

// Changes the held record in place and then reports it through UpdateDataObject. A quest that this
// list does not hold is skipped, so the commands also work for quests from elsewhere.
void PlayerQuestServices::SetState(PlxOID playerQuestId, int state) {
  const auto held = GetDataObject(playerQuestId);
  if (!held) return;
  held->questState = state;
  UpdateDataObject(held);
}

ServiceManager::Answer<PlxCloseQuestSvc> PlayerQuestServices::CloseQuest(PlxOID playerQuestId, PlxOID questId,
                                                                         PlxOID locationId) {
  const auto answer = co_await Call<PlxCloseQuestSvc>(playerQuestId, questId, locationId);
  // The state comes from the server's answer. It is set before the awards are processed, so the
  // collection already shows it while they are being applied.
  SetState(playerQuestId, answer->playerQuestState);
  co_await ProcessAwards(answer->awardSet);
  co_return answer;
}

Promise<bool> PlayerQuestServices::AbandonQuest(PlxOID playerQuestId, PlxOID questId, PlxOID locationId, bool fail) {
  const bool isAbandoned = (co_await Call<PlxAbandonQuestSvc>(playerQuestId, questId, locationId, fail))->isAbandoned;
  // Here the state is chosen locally: FAILED when fail is true, ABORTED otherwise. If the server
  // says the quest was not abandoned, the held state stays and the caller gets false.
  if (isAbandoned) SetState(playerQuestId, static_cast<int>(fail ? QuestState::FAILED : QuestState::ABORTED));
  co_return isAbandoned;
}

Promise<int> PlayerQuestServices::PayToComplete(Ref<PlxPlayerQuest> playerQuest, PlxOID collectableId, int quantity,
                                                bool completePurchase) {
  const auto answer = co_await Call<PlxPurchaseQuestSvc>(playerQuest->oid, collectableId, quantity, completePurchase);
  // A declined payment arrives as an ordinary answer, so it is turned into a rejection here.
  // Neither the held quest nor the dock is changed in either case.
  if (!answer->isSuccessful) throw Rejected("The payment was declined");
  co_return answer->cost;
}

Promise<> PlayerQuestServices::SendInvitations(PlxOID playerQuestId, List<PlxOID> invitees) {
  co_await Call<PlxSendQuestInviteSvc>(invitees, playerQuestId);
}

Promise<> PlayerQuestServices::ManagePlayerQuestSubscriptions(PlxOID destinationId, PlxOID playerQuestId) {
  // The message wants the quest first and the destination second, the reverse of the parameters.
  // Both are PlxOID, so the compiler would not notice a swap.
  co_await Call<PlxManageStatefulSubscriptionSvc>(playerQuestId, destinationId);
}

Promise<PlayerQuestServices::Pairs> PlayerQuestServices::ManageBabyState(PlxOID playerAvatarId, Pairs babyStats) {
  co_return (co_await Call<PlxManageBabyStateSvc>(playerAvatarId, babyStats))->states;
}

Promise<AwardList> PlayerQuestServices::AddEvent(RuleEvent event) {
  // The report is awaited first, and its awards are then applied; the caller gets what
  // ProcessAwards yields.
  co_return co_await ProcessAwards(co_await ReportEvent(event));
}

Promise<AwardList> PlayerQuestServices::AddEvent(PlxOID instanceId, PlxOID templateId, String eventName, PlxOID) {
  // Turns the interface's call into a RuleEvent, with the template as both the object and the
  // target's template. Instance 7 of template 3 gives objectId 3, targetId 7 and targetTemplateId
  // 3. The parent item id is not used.
  return AddEvent({.name = eventName, .objectId = templateId, .targetId = instanceId, .targetTemplateId = templateId});
}

ServiceManager::Answer<PlxAddQuestItemSvc> PlayerQuestServices::AddQuestItem(PlxOID playerQuestId, PlxOID questId,
                                                                             PlxOID itemId, int count,
                                                                             PlxOID itemInstanceId, String spawnPoint,
                                                                             Ref<PlxObjectPosition> position,
                                                                             PlxOID placedNpcId) {
  // The count travels as encrypted decimal text, so 5 is sent as the string "5" in encrypted form.
  // The item's instance id goes before its item id, the other way round from the parameters.
  const auto answer = co_await Call<PlxAddQuestItemSvc>(playerQuestId, questId, itemInstanceId, itemId,
                                                        PlxEncryptedString::Create(std::to_string(count)), spawnPoint,
                                                        position, /*ordinal=*/0, placedNpcId, /*returnRewards=*/true);
  // The request asks for the rewards to be returned, and this applies them before the caller sees
  // the answer.
  co_await ProcessAwards(answer->questAwardElements);
  co_return answer;
}

Promise<PlayerQuestServices::QuestObjects> PlayerQuestServices::GetQuestItems(PlxOID playerQuestId,
                                                                              List<PlxOID> playerIds,
                                                                              std::optional<int> ordinalStart,
                                                                              std::optional<int> ordinalEnd,
                                                                              bool closedQuest) {
  const auto answer =
      co_await Call<PlxGetQuestItemsSvc>(playerQuestId, playerIds, ordinalStart, ordinalEnd, closedQuest);
  co_return co_await Templates()->Resolve(answer->playerQuestObjects);
}

Promise<PlayerQuestServices::QuestObjects> PlayerQuestServices::UpdateQuestItems(QuestObjects updates) {
  const auto answer = co_await Call<PlxUpdateQuestItemSvc>(updates);
  // Yields the items that the server sent back, not the updates passed in, so callers should go on
  // with the result.
  co_return co_await Templates()->Resolve(answer->returnItems);
}

Promise<bool> PlayerQuestServices::Contribute(Ref<PlxPlayerQuest> playerQuest, Pairs contribution) {
  // The server must accept before the dock is touched: a rejection ends the method here and leaves
  // the inventory as it was. For that reason the result is true whenever there is one.
  co_await Call<PlxContributeItemSvc>(playerQuest->oid, contribution);
  for (const auto& stack : contribution) {
    const auto held = Dock()->GetDataObject(stack->a);
    // A stack that the dock does not hold, or a pair without a quantity, has nothing to subtract
    // locally and is skipped; the server has still received it.
    if (!held || !stack->b) continue;
    // The remainder is built on a copy, so the dock's own record is not altered before
    // UpdateInventory receives the change.
    const auto rest = New<PlxPlayerItem>();
    rest->Copy(held);
    // Holding 5 and giving 2 leaves 3; giving all 5 passes on a quantity of 0.
    rest->quantity = held->quantity - *stack->b;
    Dock()->UpdateInventory(rest);
  }
  co_return true;
}

Promise<List<Ref<PlxOIDBooleanPair>>> PlayerQuestServices::ContributeCompetitionItem(PlxOID playerQuestId,
                                                                                     Pairs playerItemsMap) {
  const auto outcomes = (co_await Call<PlxContributeCompetitionItemSvc>(playerQuestId, playerItemsMap))->playerItemsMap;
  for (const auto& outcome : outcomes) {
    // An unset outcome counts as not taken. Items that were refused stay as they are in the dock
    // but are still in the list returned.
    if (outcome->b.value_or(false)) Dock()->UpdateInventory(outcome->a);
  }
  co_return outcomes;
}

// Adding, removing and getting shared objects all go through this one message and differ just in
// the action. The current zone instance is filled in here, so callers do not pass it.
Promise<PlayerQuestServices::SharedObjects> PlayerQuestServices::ManageShared(PlxOID playerQuestId, PlxOID questId,
                                                                              SharedObjects objects, int16_t action) {
  co_return (co_await Call<Shared>(playerQuestId, questId, Here(), objects, action))->synchObjects;
}

Promise<PlayerQuestServices::SharedObjects> PlayerQuestServices::AddSyncedItems(PlxOID playerQuestId, PlxOID questId,
                                                                                SharedObjects objects, bool forTrade) {
  // Trades have their own set of actions, so the later remove and get calls need the same forTrade
  // value as the add.
  return ManageShared(playerQuestId, questId, objects,
                      forTrade ? Shared::ACTION_ADD_TRADE_OBJECTS : Shared::ACTION_REGISTER_OBJECTS);
}

Promise<PlayerQuestServices::SharedObjects> PlayerQuestServices::RemoveSyncedItems(PlxOID playerQuestId, PlxOID questId,
                                                                                   SharedObjects objects,
                                                                                   bool forTrade) {
  return ManageShared(playerQuestId, questId, objects,
                      forTrade ? Shared::ACTION_REMOVE_TRADE_OBJECTS : Shared::ACTION_REMOVE_OBJECTS);
}

Promise<PlayerQuestServices::SharedObjects> PlayerQuestServices::GetSyncedItems(PlxOID playerQuestId, PlxOID questId,
                                                                                SharedObjects objects, bool forTrade) {
  return ManageShared(playerQuestId, questId, objects,
                      forTrade ? Shared::ACTION_GET_TRADE_OBJECTS : Shared::ACTION_GET_OBJECTS);
}

Promise<Ref<PlxPlayerAvatar>> PlayerQuestServices::GetSyncedPlayerAvatar(Ref<PlxSynchronizableObject> syncedAvatar) {
  const auto answer =
      co_await Call<PlxGetPlayerAvatarsSvc>(syncedAvatar->ownerID, PlxOID(), List<PlxOID>{syncedAvatar->instanceID});
  co_return (co_await Templates()->Resolve(answer->avatars)).FirstOrDefault();
}

Promise<> PlayerQuestServices::AcceptTrade(PlxOID playerQuestId, PlxOID questId, bool revert) {
  // Taking back an acceptance is the same message with revert set. Only the server is told;
  // nothing is changed locally.
  co_await Call<PlxAcceptQuestTransactionSvc>(playerQuestId, questId, Here(), kTrade, revert);
}

Promise<> PlayerQuestServices::FinalizeTrade(PlxOID playerQuestId, PlxOID questId) {
  co_await Call<PlxFinalizeQuestTransactionSvc>(playerQuestId, questId, Here(), kTrade);
}

Promise<Ref<PlxPlayerSocialRequest>> PlayerQuestServices::ManageSocialRequest(PlxOID friendId, int action,
                                                                              PlxOID containerInstanceId,
                                                                              PlxOID containerTypeId, PlxOID objectId,
                                                                              PlxOID socialRequestId) {
  // The request id leads in the message but comes last in the parameters, and the object goes
  // before the container's two ids. As all of them are PlxOID, a mix-up would still compile.
  co_return (co_await Call<PlxManageSocialRequestSvc>(socialRequestId, friendId, action, objectId, containerInstanceId,
                                                      containerTypeId))
      ->socialRequest;
}

Promise<AwardList> PlayerQuestServices::ClaimSocialRequest(PlxOID playerQuestId, PlxOID questId,
                                                           List<PlxOID> socialRequests) {
  const auto answer =
      co_await Call<PlxClaimSocialRequestsSvc>(playerQuestId, questId, socialRequests, /*returnRewards=*/true);
  // The awards are applied before the method yields. The caller then gets the list from the
  // answer, whereas AddEvent yields the result of ProcessAwards.
  co_await ProcessAwards(answer->questAwardElements);
  co_return answer->questAwardElements;
}

Promise<List<Ref<PlxPlayerSocialRequest>>> PlayerQuestServices::GetSocialRequests(int action, PlxOID socialRequestId) {
  // The action is passed through as given; the list actions declared in this class are not applied
  // here.
  co_return (co_await Call<PlxGetSocialRequestsSvc>(action, socialRequestId))->socialRequests;
}

}  // namespace pelluna
