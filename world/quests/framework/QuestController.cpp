#include "world/quests/framework/QuestController.h"

#include "client/services/social/MessageServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/nodes/ServiceContainer.h"
#include "core/diagnostics/Log.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/QuestKind.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(QuestController);

QuestController::QuestController() = default;
QuestController::~QuestController() = default;

bool QuestController::IsMultiplayer() const { return playerQuest->quest->isMultiplayer; }

bool QuestController::HasChildren() const { return !quest->childrenIds.IsEmpty(); }

Promise<Weak<QuestController>> QuestController::Instantiate(Weak<SceneObject> parent, Ref<PlxQuest> quest,
                                                            Ref<PlayerQuestListController> list, bool acceptOnCreate,
                                                            bool redeemOnCompletion, bool fromInstance) {
  const QuestKinds::Factory addController = QuestKinds::Find(quest->questType);
  if (!addController) {
    Log::Error("Quest type not defined:{}", quest->questType);
    co_return nullptr;
  }
  parent->SetActive(false);
  const Weak<QuestController> controller = addController(*parent);
  // Controllers can share a parent, which the first one to be ready activates.
  controller->SetEnabled(false);
  controller->owningList = list;
  controller->services = list->GetPlayerQuestServices();
  controller->SetId(quest->oid);
  controller->quest = quest;
  controller->acceptOnCreate = acceptOnCreate;
  controller->redeemOnCompletion = redeemOnCompletion;
  controller->isNew = true;
  controller->questName = RulePropertyParser::GetHierarchy(quest);

  // A quest whose settings did not come is never shown nor started, and no instance of it is made: the list leaves it
  // out, but for a parent's step, which it tries again later. Leaving the place cancels the downloads under way, and
  // the quest goes with the place without a word.
  const Promise<> settingsLoad = controller->LoadSettings();
  if (!co_await settingsLoad.Succeeds()) {
    if (!settingsLoad.GetReason().IsAbandoned()) {
      Log::Warning("The quest {} is left out: its settings did not load ({})", quest->ToString(),
                   settingsLoad.GetReason().ToString());
      list->LeaveOutForNow(quest->oid);
    }
    Destroy(controller);
    co_return nullptr;
  }
  if (controller && !fromInstance) {
    controller->SetEnabled(true);
    parent->SetActive(true);
  }
  co_return controller;
}

Promise<Weak<QuestController>> QuestController::Instantiate(Weak<SceneObject> parent, Ref<PlxPlayerQuest> playerQuest,
                                                            Ref<PlayerQuestListController> list, bool acceptOnCreate,
                                                            bool redeemOnCompletion) {
  if (!playerQuest->quest) {
    Log::Warning("No template for {}", playerQuest->ToString());
    co_return nullptr;
  }
  const auto controller =
      co_await Instantiate(parent, playerQuest->quest, list, acceptOnCreate, redeemOnCompletion, true);
  if (!controller) co_return nullptr;
  controller->playerQuest = playerQuest;
  controller->SetId(playerQuest->oid);
  controller->isAccepted = playerQuest->State() != State::AVAILABLE;
  controller->isNew = false;
  controller->SetEnabled(true);
  parent->SetActive(true);
  co_return controller;
}

List<Weak<SceneObject>> QuestController::GetSortedList(const List<Weak<SceneObject>>& objects,
                                                       const NodeController::Comparison& comparer) {
  auto sorted = List<Weak<SceneObject>>::Create();
  sorted.AddRange(objects);
  if (comparer) {
    sorted.Sort(comparer);
  } else {
    sorted.SortBy(
        [](const Weak<SceneObject>& object) { return object->GetComponent<QuestController>()->GetQuest()->ordinal; });
  }
  return sorted;
}

PlxOID QuestController::CurrentLocationId() { return GetSession() ? GetSession()->CurrentZoneInstanceId() : PlxOID(); }

Ref<TemplateCacheService> QuestController::Templates() {
  return GetSessionContext()->AddService<TemplateCacheService>();
}

Promise<> QuestController::LoadSettings() {
  if (const auto asset = DownloadManager::FirstAsset(quest, AssetKinds::kJson))
    settings = co_await DownloadManager::LoadAsset<QuestSettings>(asset);
}

void QuestController::Start() {
  if (!services) {
    if (const auto container = FindInParents<ServiceContainer>())
      services = container->GetService<PlayerQuestServices>();
  }
  SubscribeToCompletion();
  if (!playerQuest) return;
  TakeUpInstance();
  HandleSubscriptions(true);
}

void QuestController::TakeUpInstance() {
  const bool isFinished = IsCompleted() || IsFailed() || IsAborted();
  if (IsAccepted() || IsStarted() || isFinished) canPlay = canStart = isAccepted = true;

  if ((IsAccepted() || IsStarted()) && IsMultiplayer()) {
    CountSelfAmongJoined();
    AskJoinedPlayers();
  }
  if (GetQuestStatus() == State::AVAILABLE && acceptOnCreate) {
    AcceptQuest(false);
  } else if (IsAccepted()) {
    StartQuest();
  } else if (isFinished && redeemOnCompletion) {
    TellEnd();
  } else if (IsStarted() && CanSpawn()) {
    SpawnItems();
  }
}

void QuestController::TellEnd() {
  endToldFor = playerQuest->oid;
  endTold = GetQuestStatus();
  OnQuestCompleted.Raise(playerQuest);
}

void QuestController::CountSelfAmongJoined() {
  // A shared instance that comes back accepted or begun, as one whose place the player left while she waited, or one
  // that a list finds again, is one she has joined, though no accept answer has listed its players here.
  const auto session = GetSession();
  if (!session || !session->Player()) return;
  if (!joinedPlayers) joinedPlayers = List<PlxOID>::Create();
  if (joinedPlayers.Contains(session->Player()->oid)) return;
  joinedPlayers.Add(session->Player()->oid);
  // What was bound to the instance before it was taken up, as a game's details, learns here that she plays it.
  OnPlayerJoined.Raise(session->Player()->oid);
}

// Only the accept answer lists the players of a shared instance, in the order in which they joined, which is the order
// of their seats at a game. A controller that takes up an instance that was accepted or begun elsewhere asks for it,
// and keeps nothing else of the answer: accepting is done, and what it would start is taken up here as it is.
Promise<> QuestController::AskJoinedPlayers() {
  if (!services) co_return;
  const Ref<PlxPlayerQuest> instance = playerQuest;
  const auto answer = co_await services->AcceptQuest(instance->oid, instance->questID, CurrentLocationId(), false);
  if (playerQuest != instance || !answer->joinedPlayers) co_return;
  const List<PlxOID> before = joinedPlayers.Clone();
  joinedPlayers = answer->joinedPlayers.Clone();
  for (const PlxOID player : joinedPlayers) {
    if (!before.Contains(player)) OnPlayerJoined.Raise(player);
  }
}

void QuestController::OnDestroy() {
  HandleSubscriptions(false);
  FailCompletion({});
  const Weak<PlayerQuestListController> list = owningList;
  if (list && playerQuest) list->RemoveManagedObject(playerQuest->questID, Object());
}

void QuestController::HandleSubscriptions(bool subscribe) {
  if (subscribed == subscribe) return;
  subscribed = subscribe;
  if (subscribe) {
    AddSubscriptions();
  } else {
    RemoveSubscriptions();
  }
}

void QuestController::SubscibeToNotifications() {
  SubscribeToCompletion();
  HandleSubscriptions(true);
}

void QuestController::SubscribeToCompletion() {
  if (!redeemOnCompletion || subscribedOnCompletion) return;
  OnQuestCompleted.Add(this, &QuestController::QuestController_OnQuestCompleted);
  subscribedOnCompletion = true;
}

void QuestController::AddSubscriptions() {
  if (!playerQuest) return;
  Subscribe(PlxNotificationNotify::ChannelOf(playerQuest->oid), {this, &QuestController::HandleNotificationNotify});
  NotificationService<AwardList>::AddListener(AwardNotificationString(), {this, &QuestController::ProcessAwards});
  NotificationService<Weak<QuestController>, QuestItems>::AddListener(
      UpdatedItemsChannel(playerQuest->oid), {this, &QuestController::OnQuestItemsUpdatedElsewhere});
}

void QuestController::RemoveSubscriptions() {
  if (!playerQuest) return;
  UnSubscribe(PlxNotificationNotify::ChannelOf(playerQuest->oid), {this, &QuestController::HandleNotificationNotify});
  NotificationService<AwardList>::RemoveListener(AwardNotificationString(), {this, &QuestController::ProcessAwards});
  NotificationService<Weak<QuestController>, QuestItems>::RemoveListener(
      UpdatedItemsChannel(playerQuest->oid), {this, &QuestController::OnQuestItemsUpdatedElsewhere});
}

void QuestController::QuestController_OnQuestCompleted(Ref<PlxPlayerQuest>) {
  OnQuestCompleted.Remove(this, &QuestController::QuestController_OnQuestCompleted);
  if (CloseOnCompletion()) CloseQuest();
  subscribedOnCompletion = false;
}

Promise<> QuestController::CreateQuest(bool asOwner, int16_t sortType) {
  const auto answer = co_await services->CreateQuest(quest->oid, playerAvatarId, asOwner, sortType);
  // An answer that names no instance made nothing: the quest stays as it was.
  if (!answer || !answer->playerQuest) throw Rejected();
  // A subscription names its instance, so it cannot pass to another.
  if (playerQuest && playerQuest->oid != answer->playerQuest->oid) HandleSubscriptions(false);
  const auto held = services->GetDataObject(answer->playerQuest->oid);
  playerQuest = held ? held : answer->playerQuest;
  quest = playerQuest->quest;
  ruledObjects = RulePropertyParser::GetRuledObjects(quest->ruleProperty, {}, false);
  isLocation = answer->isLocation;
  parentLocationId = answer->parentLocationId;
  SubscibeToNotifications();
  if (acceptOnCreate && !co_await AcceptQuest(false).Succeeds()) throw Rejected();
}

Promise<> QuestController::RestartInstance(PlxOID, bool asOwner, int16_t sortType) {
  HandleSubscriptions(false);
  return CreateQuest(asOwner, sortType);
}

Promise<> QuestController::AcceptQuest(bool asOwner) {
  // Nothing to accept until an instance has been made (its creation may have been refused).
  if (!playerQuest) throw Rejected();
  SubscibeToNotifications();
  const auto answer =
      co_await services->AcceptQuest(playerQuest->oid, playerQuest->questID, CurrentLocationId(), asOwner);
  canPlay = answer->canPlay;
  canStart = answer->canStart;
  isAccepted = answer->isAccepted;
  joinedPlayers = answer->joinedPlayers;
  // A shared game that this controller has already seen begin, as when others' joining began it while this answer was
  // on its way, stays begun: accepting it again would start it, and load the game, a second time. One that came back
  // begun from its creation, as a game under way does for a player who signs in anew, is taken up below as any start.
  if (IsStarted() && startTakenUpFor == playerQuest->oid) co_return;
  // Nor is an instance that a push has already finished, as when this answer was lost and came again after it.
  if (IsOver()) co_return;
  if (GetQuestStatus() != State::AVAILABLE && !(IsMultiplayer() && canStart)) co_return;
  if (!isAccepted) throw Rejected();

  if (asOwner) playerQuest->ownerId = GetSession()->Player()->oid;
  SetState(State::ACCEPTED);
  OnQuestAccepted.Raise(playerQuest);
  if (canStart) co_await StartQuest();
}

Promise<> QuestController::StartQuest() {
  if (!isAccepted || !playerQuest) throw Rejected();
  const auto answer = co_await services->StartQuest(playerQuest->oid, quest->oid, CurrentLocationId());
  confirmedPlayers = answer->confirmedPlayers;
  isStarted = answer->isStarted;
  spawnedItems = answer->spawnedItems;
  hostPlayerId = answer->hostPlayerID;
  // A start answer that comes after a push that finished the instance, as when the answer was lost and is sent again
  // after the pushes that followed it, does not take it back to started.
  if ((IsMultiplayer() && !isStarted) || IsStarted() || IsOver()) co_return;

  SetState(State::STARTED);
  startTakenUpFor = playerQuest->oid;
  if (isLocation) {
    co_await EnterAsLocation();
  } else {
    AnnounceStart();
  }
}

void QuestController::AnnounceStart() {
  OnQuestStarted.Raise(spawnedItems);
  if (CanSpawn()) SpawnItems();
}

Promise<> QuestController::EnterAsLocation() {
  const Deferred<> entered;
  const SessionManager::Arrivals arrivals = {
      {GetSession()->Player()->activePlayerAvatar->oid}, {Vector3()}, {Quaternion::Identity()}, {}};
  const auto onArrival = [this, entered](const SessionManager::LocationResult& result) {
    if (result.error) {
      OnQuestStarted.Raise(spawnedItems);
      return entered.Reject();
    }
    AnnounceStart();
    entered.Resolve();
  };
  GetSession()->SetCurrentLocation(playerQuest->oid, arrivals, {this, onArrival});
  return entered.GetPromise();
}

Promise<AwardList> QuestController::CloseQuest() {
  // The quest's own redeeming and a view that finishes it may both close it as it completes: one call serves both, so
  // that it closes, and says so, once.
  if (closingNow && closingNow.IsPending() && closingId == playerQuest->oid) return closingNow;
  closingId = playerQuest->oid;
  closingNow = SendClose();
  return closingNow;
}

Promise<AwardList> QuestController::SendClose() {
  const Ref<PlxPlayerQuest> closing = playerQuest;
  const auto answer = co_await services->CloseQuest(closing->oid, closing->questID, CurrentLocationId())
                          .Fail(this, [this](const Reason& reason) {
                            if (completionAwaitsClose) FailCompletion(reason);
                          });
  closing->questState = answer->playerQuestState;
  OnQuestClosed.Raise(answer->awardSet, closing);
  if (completionAwaitsClose) {
    FinishCompletion(answer->awardSet);
  } else {
    ProcessAwards(answer->awardSet);
  }
  co_return answer->awardSet;
}

Promise<bool> QuestController::AbandonQuest(bool fail, PlxOID locationId) {
  if (!services || !playerQuest) return nullptr;
  return services->AbandonQuest(playerQuest->oid, quest->oid, locationId ? locationId : CurrentLocationId(), fail);
}

void QuestController::Reset() {
  if (!IsClosed()) return;
  HandleSubscriptions(false);
  InvalidateCaches();
  joinedPlayers.Clear();
  confirmedPlayers.Clear();
  isStarted = isAccepted = canPlay = canStart = false;
  playerQuest = nullptr;
}

void QuestController::UpdateQuest(const Ref<PlxQuest>& unlocked) {
  if (unlocked->oid != quest->oid) return;
  quest = unlocked;
  OnQuestUnlocked.Raise(quest);
}

void QuestController::RemoveAndRefresh() {
  if (playerQuest) owningList->RemoveQuestAndRefresh(playerQuest->questID);
}

void QuestController::PayToComplete(PlxOID collectibleID, int quantity, bool complete) {
  services->PayToComplete(playerQuest, collectibleID, quantity, complete)
      .Done(this, [this](int cost) { OnQuestPayed.Raise(cost); })
      .Fail(this, [] { SystemMessageManager::Tell("Purchasing", "Insufficient funds."); });
}

void QuestController::Contribute(const PlayerQuestServices::Pairs& contribution) {
  services->Contribute(playerQuest, contribution);
}

Promise<List<Ref<PlxOIDBooleanPair>>> QuestController::ContributeQuestItem(
    const PlayerQuestServices::Pairs& contributionItems) {
  return services->ContributeCompetitionItem(playerQuest->oid, contributionItems);
}

Promise<> QuestController::SendInvitation(const List<PlxOID>& invitees) {
  return services->SendInvitations(playerQuest->oid, invitees);
}

Promise<AwardList> QuestController::ClaimSocialRequest() {
  const auto claim = services->ClaimSocialRequest(playerQuest->oid, quest->oid, {});
  // The caller hears of the awards before the views do.
  const Deferred<AwardList> caller;
  caller.Follow(claim);
  claim.Done(this, [this](const AwardList& granted) {
    ProcessAwards(granted);
    if (const auto inbox = GetSessionContext()->GetService<MessageServices>()) inbox->ClearAcceptedSocialRequests();
  });
  return caller.GetPromise();
}

Promise<List<Ref<PlxPlayerSocialRequest>>> QuestController::GetSocialRequests() {
  return services->GetSocialRequests(0, {});
}

Promise<> QuestController::ManageSubscriptions(PlxOID destinationId) {
  return services->ManagePlayerQuestSubscriptions(destinationId, playerQuest->oid);
}

Promise<Ref<PlxPlayerAvatar>> QuestController::GetSyncedPlayerAvatar(const Ref<PlxSynchronizableObject>& syncedAvatar) {
  return services->GetSyncedPlayerAvatar(syncedAvatar);
}

}  // namespace pelluna
