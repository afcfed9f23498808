/*
 * Sends quest events to the quest service and folds what comes back into the controller: granted
 * stats, shown awards and quest item counts. Answers to sent events and pushes from the
 * notification bus meet in ProcessAwards and ProcessQuestItems, which work on questItemsCache.
 * HandleNotificationNotify sorts pushes by kind into handlers that change the state, the counts or
 * the lists of players and spawned items. An item that belongs to another instance is put back on
 * the bus under that instance's channel.
 */
#include <utility>

#include "client/services/items/DockServices.h"
#include "client/services/reference/CMSServices.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "core/diagnostics/Log.h"
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {
namespace {

using Kinds = PlxNotificationTypes;
using Types = PlxZqObjectTypes;
using PushBus = NotificationService<Ref<PlxClientNotify>>;

/// None while the definitions are not loaded.
PlxOID NotificationId(int notificationType) {
  // A missing link in this chain gives an unset id instead of a failure. The lookup is repeated on
  // each call, so ids work as soon as the definitions arrive.
  const auto context = BaseController::GetSessionContext();
  const auto reference = context ? context->GetService<CMSServices>() : nullptr;
  const auto definition = reference ? reference->Notification(notificationType) : nullptr;
  return definition ? definition->oid : PlxOID();
}

Ref<PlxNotificationNotify> LocalPush(int notificationType, PlxOID player, PlxOID object, PlxOID objectTemplate,
                                     PlxOID sender, int quantity, int ordinal) {
  const DateTime now = PibbTime::Time();
  return New<PlxNotificationNotify>(NotificationId(notificationType), player, PlxOID::Unset(), object, objectTemplate,
                                    "Internal", sender, quantity, now, now, ordinal);
}

}  // namespace

// The first test matters while definitions are missing: NotificationId then gives an unset id,
// which a notice without an id would otherwise match for every kind.
bool QuestController::IsOfKind(const Notice& notice, int notificationType) {
  return notice->oid && notice->oid == NotificationId(notificationType);
}

RuleEvent QuestController::OwnEvent(const char* name) const {
  return {.name = name, .objectId = quest->oid, .targetId = playerQuest->oid, .targetTemplateId = quest->oid};
}

// Stats and awards are worked in before the caller gets the list, so code that awaits this finds
// the listeners already told.
Promise<AwardList> QuestController::SendEvent(String eventType, PlxOID itemId, List<String> dynamicAttributes,
                                              int quantity, bool broadcast, List<PlxOID> contextIds) {
  if (!services) throw Rejected();
  const AwardList granted = co_await services->AddEvent(
      {eventType, itemId, playerQuest->oid, quest->oid, quantity, true, dynamicAttributes, broadcast, contextIds});
  ProcessStats(granted);
  ProcessAwards(granted);
  co_return granted;
}

Promise<AwardList> QuestController::SendQuestEvent(const String& eventId, PlxOID eventObjectId, int count,
                                                   bool broadcast, const List<String>& dynamicAttributes) {
  return SendEvent(eventId, eventObjectId, dynamicAttributes, count, broadcast);
}

// The granted list goes to the caller as it is: unlike SendEvent, nothing here raises award events
// or updates item counts. Without services the promise itself is empty, so test it before
// awaiting.
Promise<AwardList> QuestController::SendUseEvent() {
  if (!services) return nullptr;
  return services->AddEvent(OwnEvent("Do.Use"));
}

// Returns a promise of its own rather than the service's, since with subscribeToCloseEvent a
// successful answer does not settle it: it stays pending in completionEventWork. A failed send
// rejects it either way.
Promise<AwardList> QuestController::SendCompletionEvent(bool subscribeToCloseEvent) {
  if (!services) return Promise<AwardList>::Rejected();
  const auto sent = services->AddEvent(OwnEvent("Do.Finish"));
  // The field is filled and its promise taken before the callbacks are attached, because both
  // callbacks empty the field and an answer that is already there could run one at once.
  completionEventWork = Deferred<AwardList>();
  completionAwaitsClose = subscribeToCloseEvent;
  const auto completion = completionEventWork.GetPromise();
  sent.Fail(this, &QuestController::FailCompletion);
  if (!subscribeToCloseEvent) sent.Done(this, &QuestController::FinishCompletion);
  return completion;
}

void QuestController::FinishCompletion(const AwardList& granted) {
  // Emptied before any listener runs: a handler that sends another completion event puts a new
  // Deferred in the field, which this answer must not resolve.
  const auto pending = std::exchange(completionEventWork, nullptr);
  completionAwaitsClose = false;
  ProcessStats(granted);
  ProcessAwards(granted);
  if (pending) pending.Resolve(granted);
}

void QuestController::FailCompletion(const Reason& reason) {
  completionAwaitsClose = false;
  if (const auto pending = std::exchange(completionEventWork, nullptr)) pending.Reject(reason);
}

Promise<AwardList> QuestController::AddQuestItem(PlxOID itemId, int quantity, PlxOID placedNpcId,
                                                 PlxOID itemInstanceId) {
  const auto answer = co_await services->AddQuestItem(playerQuest->oid, quest->oid, itemId, quantity, itemInstanceId,
                                                      {}, nullptr, placedNpcId);
  // The answer's inventory holds totals, not increases, hence append is false.
  ProcessQuestItems(answer->questInventory, false);
  ProcessStats(answer->questAwardElements);
  ProcessAwards(answer->questAwardElements);
  co_return answer->questAwardElements;
}

void QuestController::ProcessStats(const AwardList& granted) {
  // Only gains count: of deltas 5, 0 and -2 the list keeps the 5, and without a gain no event is
  // raised.
  const AwardList stats =
      granted.Where([](const auto& award) { return award->objectType == Types::STATS_TYPE && award->delta > 0; });
  if (!stats.IsEmpty()) OnStatsAwarded.Raise(stats);
}

// Sorts the grants in one pass. An award with a player item is shown; one with a quest object is
// counted, and a quest object alone is shown only if the rule attributes contain
// award_ForceDisplay.
void QuestController::ProcessAwards(AwardList granted) {
  AwardList shown;
  QuestItems questItems;
  for (const auto& award : granted) {
    if (award->playerItem) shown.Add(award);
    if (!award->playerQuestObject) continue;
    award->playerQuestObject->quantity = award->delta;
    questItems.Add(award->playerQuestObject);
    if (award->ruleAttributes.Contains(RootConst::award_ForceDisplay)) shown.Add(award);
  }
  if (!shown.IsEmpty()) OnItemsAwarded.Raise(shown);
  ProcessQuestItems(questItems, false);
}

// Merges items into questItemsCache. With append false a quantity is the new total, with append
// true an increase: for a cached 3, an incoming 5 gives a change of 2 and a count of 5, or a
// change of 5 and a count of 8.
void QuestController::ProcessQuestItems(const QuestItems& questItems, bool append) {
  QuestItems added;
  for (const auto& item : questItems) {
    if (item->playerQuestId != GetInstanceId()) {
      SendAsNotification(item);
    } else if (item->collectedDate && *item->collectedDate < questItemCacheRefreshDate) {
      // What was collected before the last fetch is taken to be in the fetched counts already, so
      // merging it could count it twice.
      Log::Error("QuestItem too old. Item skipped");
    } else if (const auto cached = questItemsCache.Find([&](const auto& each) {
                 // The players of a shared instance each have their own count.
                 return each->objectId == item->objectId && (!quest->isMultiplayer || each->playerId == item->playerId);
               })) {
      const int change = append ? item->quantity : item->quantity - cached->quantity;
      cached->quantity += change;
      OnQuestItemUpdated.Raise(cached, change);
    } else {
      // From here on the item counts as cached, though its template may still be loading. If it
      // enters with 1 and grows to 3 meanwhile, listeners hear an update of 2 first and then an
      // addition of 1.
      questItemsCache.Add(item);
      added.Add(item);
    }
  }
  if (added.IsEmpty()) return;
  // Later changes, which may come before the templates, are reported on their own.
  const List<int> quantities = added.Select([](const auto& item) { return item->quantity; });
  Templates()->Resolve(added).Done(this, [this, added, quantities] {
    for (int index = 0; index < added.Count(); ++index) OnQuestItemAdded.Raise(added[index], quantities[index]);
  });
}

// A push without an objectID2 or a sending instance cannot be matched to an item and is dropped.
// The server time becomes collectedDate, which lets ProcessQuestItems skip pushes older than the
// last fetch.
void QuestController::ProcessQuestItemFromNotification(const Notice& notice) {
  if (!notice->objectID2 || !notice->sendingObjectID) return;
  const auto item = New<PlxPlayerQuestObject>();
  item->oid = notice->objectID;
  item->playerQuestId = notice->sendingObjectID;
  item->objectId = notice->objectID2;
  item->quantity = notice->quantity;
  item->ordinal = notice->ordinal;
  item->playerId = notice->pid;
  item->collectedDate = notice->currentServerTime;
  item->createDate = notice->targetTime;
  // The merge runs only once the template is there. The controller may have moved to another
  // instance by then, which ProcessQuestItems checks for each item.
  Templates()->Resolve(QuestItems{item}).Done(this, [this](const QuestItems& resolved) {
    ProcessQuestItems(resolved, true);
  });
}

void QuestController::SendAsNotification(const Ref<PlxPlayerQuestObject>& item) {
  const auto push =
      LocalPush(Kinds::QUEST_ITEM_COLLECTED, item->playerId, item->objectId, item->item ? item->item->oid : PlxOID(),
                item->playerQuestId, item->quantity, item->ordinal);
  PushBus::Notify(PlxNotificationNotify::ChannelOf(item->playerQuestId), push, NotificationMode::QUEUED);
}

void QuestController::SendAsNotification(const Ref<RuleData>& data) {
  // Only the exact text "Complete.Success" means completion; any other hierarchy, even "Complete",
  // is sent as a failure.
  const int kind = data->hierarchy == "Complete.Success" ? Kinds::QUEST_COMPLETED : Kinds::QUEST_FAILED;
  const PlxOID id = playerQuest->oid;
  PushBus::Notify(PlxNotificationNotify::ChannelOf(id),
                  LocalPush(kind, GetSession()->Player()->oid, id, playerQuest->questID, id, data->count, 0));
}

// A notice concerns this instance when it names it as the object or as the sender. Kinds are told
// apart by definition id, so no branch is taken until the definitions are loaded.
void QuestController::HandleNotificationNotify(Ref<PlxClientNotify> push) {
  const Notice notice = push->BodyAs<PlxNotificationNotify::PlxRequest>();
  if (!playerQuest || (notice->objectID != playerQuest->oid && notice->sendingObjectID != playerQuest->oid)) return;

  if (IsOfKind(notice, Kinds::QUEST_COMPLETED)) {
    OnFinishedNotice(State::COMPLETED);
  } else if (IsOfKind(notice, Kinds::QUEST_FAILED)) {
    OnFinishedNotice(State::FAILED);
  } else if (IsOfKind(notice, Kinds::QUEST_ABORTED)) {
    OnFinishedNotice(State::ABORTED);
  } else if (IsOfKind(notice, Kinds::AWARD_OFFERRED)) {
    OnAwardOffered(notice);
  } else if (IsOfKind(notice, Kinds::QUEST_STARTED)) {
    OnStartedNotice(notice);
  } else if (IsOfKind(notice, Kinds::PLAYER_CONFIRMED_QUEST)) {
    OnPlayerConfirmed(notice->pid);
  } else if (IsOfKind(notice, Kinds::QUEST_MORE_PLAYERS_NEEDED)) {
    Log::Info("morePlayersNeeded");
  } else if (IsOfKind(notice, Kinds::PLAYER_DECLINE_REQUEST)) {
    Log::Info("playerDeclinedQuest");
  } else if (IsOfKind(notice, Kinds::QUEST_ITEM_COLLECTED)) {
    // In a shared instance a spawned item is somebody's catch; any other is a player's running count.
    const bool isSpawned =
        spawnedItems.Any([&](const Ref<PlxSpawnedItem>& spawn) { return spawn->instanceID == notice->objectID; });
    if (!quest->isMultiplayer || !isSpawned) ProcessQuestItemFromNotification(notice);
  } else if (IsOfKind(notice, Kinds::QUEST_ITEM_REGISTERED)) {
    OnItemRegistered(notice);
  } else if (IsOfKind(notice, Kinds::QUEST_EVENT_COLLECTED)) {
    OnQuestEventCollected.Raise(notice);
  }
}

void QuestController::OnFinishedNotice(State outcome) {
  if (IsClosed() || (outcome == State::COMPLETED && IsCompleted())) return;
  // A push of the end that this controller has told already, as one kept for the controller that takes up an instance
  // found failed or aborted, tells nothing new. An end that the service wrote, as on abandoning, is told by its push.
  if (endToldFor == playerQuest->oid && endTold == outcome) return;
  SetState(outcome);
  TellEnd();
}

// An inventory object has to be fetched before it can be shown, while a quest inventory object is
// counted straight from the notice. Other object types are ignored.
void QuestController::OnAwardOffered(const Notice& notice) {
  const int objectType = notice->objectID.ObjectType();
  if (objectType == Types::INVENTORY && notice->objectID2.ObjectType() == Types::ITEM) FetchOfferedItem(notice);
  if (objectType == Types::QUEST_INVENTORY) ProcessQuestItemFromNotification(notice);
}

// The notice is taken by value because it is read again after the await, when a caller's reference
// may be gone.
Promise<> QuestController::FetchOfferedItem(Notice notice) {
  const auto dock = GetSessionContext()->GetService<DockServices>();
  const auto items = co_await dock->FetchAwardedItem(notice->objectID);
  if (items.IsEmpty()) co_return;

  // The first item is wrapped as an award so that it is shown through ProcessAwards like a direct
  // grant. The dock gets the whole list.
  const auto award = New<PlxQuestAwardElement>();
  award->oid = items[0]->itemID;
  award->playerItem = items[0];
  award->objectType = Types::INVENTORY;
  award->sendingObjectID = notice->sendingObjectID;
  award->delta = notice->quantity;
  award->ruleAttributes = {notice->source};
  ProcessAwards({award});
  // The quantity's sign picks the direction: 2 adds the items, while 0 or -1 removes them.
  if (notice->quantity >= 1) {
    dock->AddToInventory(items, true);
  } else {
    dock->RemoveFromInventory(items);
  }
}

void QuestController::OnStartedNotice(const Notice& notice) {
  // A start told after the end, as one that comes late or was kept for a controller that took the instance up
  // finished, does not take the finished instance back to started.
  if (IsStarted() || IsOver() || (notice->pid == GetSession()->Player()->oid && IsMultiplayer() && canPlay)) return;
  // State and canPlay are set before OnQuestStarted is raised, so its listeners find a started
  // quest. The event precedes SpawnItems and carries the spawned list as it stood until then.
  SetState(State::STARTED);
  startTakenUpFor = playerQuest->oid;
  canPlay = true;
  if (isLocation) {
    EnterAsLocation();
  } else if (CanSpawn()) {
    OnQuestStarted.Raise(spawnedItems);
    SpawnItems();
  }
}

// joinedPlayers holds a player once, so a repeated confirmation raises no second event.
void QuestController::OnPlayerConfirmed(PlxOID player) {
  if (!player || joinedPlayers.Contains(player)) return;
  joinedPlayers.Add(player);
  OnPlayerJoined.Raise(player);
}

// Without a spawned list there is nothing to add to. An instance id already listed is ignored, so
// a notice told twice adds one item.
void QuestController::OnItemRegistered(const Notice& notice) {
  if (!spawnedItems || !notice->objectID ||
      spawnedItems.Any([&](const auto& item) { return item->instanceID == notice->objectID; }))
    return;
  const auto item = New<PlxSpawnedItem>();
  item->instanceID = notice->objectID;
  item->itemID = notice->objectID2;
  // The notice's ordinal is passed as the middle value of the position: 90 gives (0, 90, 0).
  item->position = New<PlxObjectPosition>(0, notice->ordinal, 0);
  item->spawnPoint = notice->source;
  spawnedItems.Add(item);
  OnSpawnedItemAdded.Raise(item);
}

}  // namespace pelluna
