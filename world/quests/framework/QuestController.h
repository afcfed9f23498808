#pragma once

#include <optional>

#include "client/services/quests/PlayerQuestServices.h"
#include "client/session/rules/RulePropertyParser.h"
#include "client/session/settings/quests/QuestSettings.h"
#include "client/shell/nodes/Instance.h"
#include "client/shell/nodes/NodeController.h"
#include "core/object/Event.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxSpawnedItem.h"

namespace pelluna {

class PlayerQuestListController;
struct PlxOIDBooleanPair;
class PlxPlayerQuestObject;
class PlxRuleProperty;
struct PlxNotificationNotifyRequest;

/// Runs one of the server's quests: it takes the player's instance through its states, reports what the player does,
/// and tells its views through events. Every kind of quest is a subclass (docs/quests.md). A promise is rejected when
/// its call fails.
class QuestController : public BaseController, public Instance {
 public:
  using State = PlxQuestState::PlxValue;
  using QuestItems = List<Ref<PlxPlayerQuestObject>>;
  using Notice = Ref<PlxNotificationNotifyRequest>;

  QuestController();
  ~QuestController() override;

  // Both add the controller of the quest's kind to `parent`, which is inactive until the settings are loaded. They
  // yield none for an unknown kind, for a quest whose settings failed to load, and when `parent` is destroyed
  // meanwhile.
  static Promise<Weak<QuestController>> Instantiate(Weak<SceneObject> parent, Ref<PlxQuest> quest,
                                                    Ref<PlayerQuestListController> list, bool acceptOnCreate,
                                                    bool redeemOnCompletion, bool fromInstance);
  static Promise<Weak<QuestController>> Instantiate(Weak<SceneObject> parent, Ref<PlxPlayerQuest> playerQuest,
                                                    Ref<PlayerQuestListController> list, bool acceptOnCreate,
                                                    bool redeemOnCompletion);

  /// A new list of objects that carry a controller, by their quests' ordinals unless a comparison is given.
  static List<Weak<SceneObject>> GetSortedList(const List<Weak<SceneObject>>& objects,
                                               const NodeController::Comparison& comparer = nullptr);
  /// Whether a push is of that one of PlxNotificationTypes.
  static bool IsOfKind(const Notice& notice, int notificationType);

  /// The template's hierarchy.
  String questName;
  Ref<PlxQuest> quest;
  /// None until it is created or bound. It is the record that the service holds.
  Ref<PlxPlayerQuest> playerQuest;

  Event<Ref<PlxQuest>> OnQuestUnlocked;
  Event<Ref<PlxPlayerQuest>> OnQuestAccepted;
  Event<List<Ref<PlxSpawnedItem>>> OnQuestStarted;
  Event<AwardList, Ref<PlxPlayerQuest>> OnQuestClosed;
  /// Also when it has failed or was aborted.
  Event<Ref<PlxPlayerQuest>> OnQuestCompleted;
  /// With the quantity.
  Event<Ref<PlxPlayerQuestObject>, int> OnQuestItemAdded;
  /// With the change in quantity.
  Event<Ref<PlxPlayerQuestObject>, int> OnQuestItemUpdated;
  Event<AwardList> OnItemsAwarded;
  Event<AwardList> OnStatsAwarded;
  /// With the cost.
  Event<int> OnQuestPayed;
  Event<PlxOID> OnPlayerJoined;
  Event<Notice> OnQuestEventCollected;
  /// With the collector.
  Event<Ref<PlxSpawnedItem>, PlxOID> OnSpawnedItemCollected;
  Event<Ref<PlxSpawnedItem>> OnSpawnedItemAdded;

  PlxOID GetInstanceId() const override { return playerQuest ? playerQuest->oid : PlxOID::Unset(); }
  Ref<PlxQuest> GetQuest() const { return playerQuest ? playerQuest->quest : quest; }
  const Ref<PlxPlayerQuest>& GetPlayerQuest() const { return playerQuest; }
  const Ref<PlayerQuestServices>& GetServices() const { return services; }
  /// None when the template has none, or they could not be loaded.
  const Ref<QuestSettings>& GetQuestSettings() const { return settings; }
  const List<PlxOID>& JoinedPlayers() const { return joinedPlayers; }
  /// The list that made it. That stays callable when its scene has gone, as the arcade's has during a game.
  const Ref<PlayerQuestListController>& PlayerQuestCollectionController() const { return owningList; }
  /// Whether it was made for a template rather than for an instance.
  bool IsNew() const { return isNew; }
  /// Whether the player enters the instance, as a place, when it starts.
  bool IsLocation() const { return isLocation; }
  bool IsMultiplayer() const;
  bool HasChildren() const;

  State GetQuestStatus() const { return playerQuest ? playerQuest->State() : State::NOT_AN_INSTANCE; }
  bool IsAccepted() const { return GetQuestStatus() == State::ACCEPTED; }
  bool IsStarted() const { return GetQuestStatus() == State::STARTED; }
  bool IsCompleted() const { return GetQuestStatus() == State::COMPLETED; }
  bool IsFailed() const { return GetQuestStatus() == State::FAILED; }
  bool IsAborted() const { return GetQuestStatus() == State::ABORTED; }
  bool IsClosedSuccessfully() const { return GetQuestStatus() == State::CLOSED; }
  bool IsClosedUnSuccessfully() const {
    return GetQuestStatus() == State::CLOSED_FAIL || GetQuestStatus() == State::CLOSED_ABORT;
  }
  bool IsClosed() const { return IsClosedSuccessfully() || IsClosedUnSuccessfully(); }
  /// Completed, failed or aborted, closed or not: past accepting and starting.
  bool IsOver() const { return IsCompleted() || IsFailed() || IsAborted() || IsClosed(); }

  // The instance's life, in QuestController.cpp.

  /// Goes on to accept it, if the controller accepts on creation.
  Promise<> CreateQuest(bool asOwner = false, int16_t sortType = 0);
  virtual Promise<> RestartInstance(PlxOID newPlayerQuest, bool asOwner, int16_t sortType);
  /// Goes on to start it, if the server allows that.
  virtual Promise<> AcceptQuest(bool asOwner);
  virtual Promise<> StartQuest();
  virtual Promise<AwardList> CloseQuest();
  /// Yields whether it was abandoned. The location is the current one unless given.
  virtual Promise<bool> AbandonQuest(bool fail, PlxOID locationId = {});
  /// Lets go of a closed instance, so that another can be created.
  virtual void Reset();
  /// Takes a fresh copy of the same template.
  void UpdateQuest(const Ref<PlxQuest>& unlocked);
  void RemoveAndRefresh();

  virtual bool CanSpawn() const { return !spawned && IsStarted(); }
  virtual void SpawnItems() { spawned = true; }
  virtual void UnSpawnItems() { spawned = false; }
  virtual void RemoveSpawnedItem(const Weak<SceneObject>& item) {}

  /// Raises OnQuestPayed, or tells the player that it failed.
  void PayToComplete(PlxOID collectibleID, int quantity, bool complete);
  void Contribute(const PlayerQuestServices::Pairs& contribution);
  Promise<List<Ref<PlxOIDBooleanPair>>> ContributeQuestItem(const PlayerQuestServices::Pairs& contributionItems);
  Promise<> SendInvitation(const List<PlxOID>& invitees);
  Promise<AwardList> ClaimSocialRequest();
  Promise<List<Ref<PlxPlayerSocialRequest>>> GetSocialRequests();
  Promise<> ManageSubscriptions(PlxOID destinationId);
  Promise<Ref<PlxPlayerAvatar>> GetSyncedPlayerAvatar(const Ref<PlxSynchronizableObject>& syncedAvatar);

  // Progress and awards, in QuestControllerEvents.cpp.

  Promise<AwardList> SendEvent(String eventType, PlxOID itemId, List<String> dynamicAttributes = {}, int quantity = 1,
                               bool broadcast = false, List<PlxOID> contextIds = {});
  Promise<AwardList> SendQuestEvent(const String& eventId, PlxOID eventObjectId, int count = 1, bool broadcast = false,
                                    const List<String>& dynamicAttributes = {});
  /// Raises no award event.
  Promise<AwardList> SendUseEvent();
  /// Yields the event's awards, or with `subscribeToCloseEvent` those of the close that follows.
  Promise<AwardList> SendCompletionEvent(bool subscribeToCloseEvent);
  Promise<AwardList> AddQuestItem(PlxOID itemId, int quantity, PlxOID placedNpcId = {}, PlxOID itemInstanceId = {});
  /// Tells the item's quest that it was collected, now or when that quest first listens.
  void SendAsNotification(const Ref<PlxPlayerQuestObject>& item);
  /// Completes or fails this quest as the server's push would.
  void SendAsNotification(const Ref<RuleData>& data);

  // Rules and quest items, in QuestControllerQueries.cpp. A `ruleType` is one of RuleType.

  Promise<Ref<PlxRuleProperty>> GetQuestInfo(const List<String>& expressions, std::optional<int> ruleType,
                                             bool details);
  Promise<Ref<PlxRuleProperty>> GetPlayerQuestInfo(const List<String>& expressions, std::optional<int> ruleType = {});
  Promise<List<Ref<RuleData>>> GetPlayerQuestData(const List<String>& expressions, RuleDataSourceType sourceType,
                                                  bool details);
  Promise<int64_t> GetPlayerQuestRuleCount(const String& expression, bool evaluation);
  /// Asks once.
  Promise<List<Ref<RuledAssetSet>>> GetAwardsSets();
  virtual Promise<List<Ref<RuledAsset>>> GetAwards();
  virtual Promise<List<Ref<RuledAssetSet>>> GetNotCompletedAwardSets();
  /// Yields the template's tree, with its unlock rules in it.
  Promise<Ref<PlxRuleProperty>> GetUnlockRules(List<String> expressions);
  /// The template's objectives. It asks only when none of them is known.
  virtual Promise<List<Ref<RuledObject>>> GetQuestRuledObjects(List<String> expressions, bool details,
                                                               std::optional<int> ruleType = {});
  /// The objectives with the player's progress. It always asks.
  virtual Promise<List<Ref<RuledObject>>> GetPlayerQuestRuledObjects(List<String> expressions,
                                                                     std::optional<int> ruleType = {});
  /// The first answer, filtered or not, fills a cache that awards and pushes keep current.
  Promise<QuestItems> GetQuestItems(List<PlxOID> playerIds = {}, std::optional<int> ordinalStart = {},
                                    std::optional<int> ordinalEnd = {}, bool closedQuest = false);
  /// Also tells the other controllers of the same instance, such as the emoji inventory's beside the bar's, since the
  /// server pushes nothing for such a change.
  Promise<QuestItems> UpdateQuestItems(QuestItems updates);
  /// The bus channel on which the controllers of one instance hear of each other's updated quest items.
  static std::string UpdatedItemsChannel(PlxOID instance);
  /// The sum of the items whose name contains the text.
  Promise<int> GetQuestItemsCount(String hierarchy);
  void InvalidateCaches();
  virtual bool UseCaching() const { return useCaching; }
  virtual void SetUseCaching(bool value) { useCaching = value; }

  /// Takes a bound instance up in whatever state it is.
  void Start() override;
  void OnDestroy() override;

 protected:
  static PlxOID CurrentLocationId();

  virtual bool CloseOnCompletion() const { return true; }
  /// The bus channel on which award lists for this kind arrive.
  virtual String AwardNotificationString() const { return "none"; }
  virtual Promise<> LoadSettings();
  virtual void QuestController_OnQuestCompleted(Ref<PlxPlayerQuest> finished);
  virtual void HandleNotificationNotify(Ref<PlxClientNotify> push);
  void ApplyUpdatedQuestItems(const QuestItems& items);
  void OnQuestItemsUpdatedElsewhere(Weak<QuestController> sender, QuestItems items);
  virtual void AddSubscriptions();
  virtual void RemoveSubscriptions();
  void HandleSubscriptions(bool subscribe);

  void QuestController_OnPlayerJoined(PlxOID player) { OnPlayerJoined.Raise(player); }
  void QuestController_OnSpawnedItemCollected(Ref<PlxSpawnedItem> item, PlxOID collector) {
    OnSpawnedItemCollected.Raise(item, collector);
  }
  void QuestController_OnQuestAccepted(Ref<PlxPlayerQuest> accepted) { OnQuestAccepted.Raise(accepted); }

  Ref<PlayerQuestServices> services;
  Ref<QuestSettings> settings;
  bool acceptOnCreate = true;
  bool redeemOnCompletion = true;
  /// The pet that the instance is created for.
  PlxOID playerAvatarId;

  // From the server's answers.
  bool canPlay = false;
  bool canStart = false;
  bool isAccepted = false;
  bool isStarted = false;
  List<PlxOID> joinedPlayers;
  List<PlxOID> confirmedPlayers;
  PlxOID hostPlayerId;
  PlxOID parentLocationId;
  List<Ref<PlxSpawnedItem>> spawnedItems = List<Ref<PlxSpawnedItem>>::Create();

  bool spawned = false;
  List<Ref<RuledAssetSet>> awards;
  List<Ref<RuledObject>> ruledObjects = List<Ref<RuledObject>>::Create();
  QuestItems questItemsCache = QuestItems::Create();

 private:
  static Ref<TemplateCacheService> Templates();

  void SetState(State state) { playerQuest->questState = static_cast<int>(state); }
  void SubscibeToNotifications();
  void SubscribeToCompletion();
  void TakeUpInstance();
  /// Raises OnQuestCompleted for the instance's end, and remembers that it was told.
  void TellEnd();
  void CountSelfAmongJoined();
  Promise<> AskJoinedPlayers();
  void AnnounceStart();
  Promise<> EnterAsLocation();
  Promise<AwardList> SendClose();

  RuleEvent OwnEvent(const char* name) const;
  void ProcessStats(const AwardList& granted);
  void ProcessAwards(AwardList granted);
  void ProcessQuestItems(const QuestItems& questItems, bool append);
  void ProcessQuestItemFromNotification(const Notice& notice);
  void FinishCompletion(const AwardList& granted);
  void FailCompletion(const Reason& reason);
  void OnFinishedNotice(State outcome);
  void OnAwardOffered(const Notice& notice);
  Promise<> FetchOfferedItem(Notice notice);
  void OnStartedNotice(const Notice& notice);
  void OnPlayerConfirmed(PlxOID player);
  void OnItemRegistered(const Notice& notice);

  bool HasRuleGroup(const char* key) const;
  void AdoptRuleGroup(const Ref<PlxRuleProperty>& source, const char* key);

  Ref<PlayerQuestListController> owningList;
  bool isNew = false;
  bool isLocation = false;
  bool subscribed = false;
  bool subscribedOnCompletion = false;
  Deferred<AwardList> completionEventWork = nullptr;
  bool completionAwaitsClose = false;
  /// The close under way, and the instance that it closes.
  Promise<AwardList> closingNow;
  PlxOID closingId;
  /// The instance that this controller has seen begin, by the start's answer or its notice. One bound when it was
  /// begun already has not: the game that it begins is loaded by whoever accepts it.
  PlxOID startTakenUpFor;
  /// The end of an instance that OnQuestCompleted has told.
  PlxOID endToldFor;
  State endTold = State::NOT_AN_INSTANCE;
  bool useCaching = true;
  bool questItemCacheLoaded = false;
  /// The whole list of an instance's items while it is on its way, which whoever asks meanwhile waits for too.
  Promise<QuestItems> questItemsComing;
  PlxOID questItemsComingFor;
  DateTime questItemCacheRefreshDate;
};

}  // namespace pelluna
