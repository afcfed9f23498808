#pragma once

#include <optional>

#include "client/services/collection/ServiceCollectionManager.h"
#include "client/services/quests/IQuestListController.h"
#include "client/services/quests/IRuleInstanceService.h"
#include "protocol/model/quests/PlxPlayerQuest.h"

namespace pelluna {

struct PlxAcceptQuestSvcResponse;
struct PlxAddQuestItemSvcResponse;
struct PlxCloseQuestSvcResponse;
struct PlxCreateQuestSvcResponse;
struct PlxOIDBooleanPair;
struct PlxOIDIntPair;
class PlxObjectPosition;
class PlxPlayerAvatar;
class PlxPlayerQuestObject;
class PlxPlayerSocialRequest;
struct PlxRemoveObjectNotifyRequest;
struct PlxStartQuestSvcResponse;
class PlxSynchronizableObject;

/// The player's own quests of one list, and everything that can be done in a quest. Without a list it serves for
/// queries.
class PlayerQuestServices : public ServiceCollectionManager<PlxPlayerQuest>, public IRuleInstanceService {
 public:
  using Pairs = List<Ref<PlxOIDIntPair>>;
  using QuestObjects = List<Ref<PlxPlayerQuestObject>>;
  using SharedObjects = List<Ref<PlxSynchronizableObject>>;

  // The `action` of a query.
  static constexpr int kListAction = 8;
  static constexpr int kListUnlockedAction = 10;

  void Initialize(Weak<IQuestListController> controller);
  Promise<> Refresh();
  /// Rejected with 0 when the list has no parent instance, hierarchy or invitations.
  Promise<Records> GetNewCollection();
  Promise<bool> TryRemoveDataObject(Ref<PlxPlayerQuest> playerQuest) override;

  // These attach the templates and leave the collection as it is. The first two sort by ordinal.
  Promise<Records> GetPlayerQuests(List<String> hierarchies);
  Promise<Records> GetPlayerQuestsByParent(PlxOID parentInstanceId, PlxOID parentId, int action,
                                           String childHierarchy = {}, String childQuestType = {});
  Promise<Records> GetPlayerQuestByInvite(PlxOID invitationPlayerQuestId);
  /// The steps of a quest. A refusal yields none of them.
  Promise<Records> GetPlayerQuestDetails(PlxOID parentId);

  /// Adds the new quest without telling the collection's listeners.
  Promise<Ref<PlxCreateQuestSvcResponse>> CreateQuest(PlxOID questId, PlxOID playerAvatarId, bool asOwner,
                                                      int16_t sortType);
  Promise<Ref<PlxAcceptQuestSvcResponse>> AcceptQuest(PlxOID playerQuestId, PlxOID questId, PlxOID locationId,
                                                      bool asOwner);
  Promise<Ref<PlxStartQuestSvcResponse>> StartQuest(PlxOID playerQuestId, PlxOID questId, PlxOID locationId);
  /// Yields once the awards have been applied.
  Promise<Ref<PlxCloseQuestSvcResponse>> CloseQuest(PlxOID playerQuestId, PlxOID questId, PlxOID locationId);
  Promise<bool> AbandonQuest(PlxOID playerQuestId, PlxOID questId, PlxOID locationId, bool fail);
  /// Yields the cost. Rejected when the server declines.
  Promise<int> PayToComplete(Ref<PlxPlayerQuest> playerQuest, PlxOID collectableId, int quantity,
                             bool completePurchase);
  Promise<> SendInvitations(PlxOID playerQuestId, List<PlxOID> invitees);
  Promise<> ManagePlayerQuestSubscriptions(PlxOID destinationId, PlxOID playerQuestId);
  Promise<Pairs> ManageBabyState(PlxOID playerAvatarId, Pairs babyStats);

  /// Yields the awards to show, once all have been applied.
  Promise<AwardList> AddEvent(RuleEvent event);
  Promise<AwardList> AddEvent(PlxOID instanceId, PlxOID templateId, String eventName, PlxOID parentItemId) override;

  Promise<Ref<PlxAddQuestItemSvcResponse>> AddQuestItem(PlxOID playerQuestId, PlxOID questId, PlxOID itemId, int count,
                                                        PlxOID itemInstanceId = {}, String spawnPoint = {},
                                                        Ref<PlxObjectPosition> position = nullptr,
                                                        PlxOID placedNpcId = {});
  Promise<QuestObjects> GetQuestItems(PlxOID playerQuestId, List<PlxOID> playerIds = {},
                                      std::optional<int> ordinalStart = {}, std::optional<int> ordinalEnd = {},
                                      bool closedQuest = false);
  Promise<QuestObjects> UpdateQuestItems(QuestObjects updates);
  /// Each pair is an inventory id and a quantity, which leaves the inventory.
  Promise<bool> Contribute(Ref<PlxPlayerQuest> playerQuest, Pairs contribution);
  /// Yields for each item whether it was taken. Those that were use up their quantity in transit.
  Promise<List<Ref<PlxOIDBooleanPair>>> ContributeCompetitionItem(PlxOID playerQuestId, Pairs playerItemsMap);

  // What the players of a group or a trade share, in the current place.
  Promise<SharedObjects> AddSyncedItems(PlxOID playerQuestId, PlxOID questId, SharedObjects objects, bool forTrade);
  Promise<SharedObjects> RemoveSyncedItems(PlxOID playerQuestId, PlxOID questId, SharedObjects objects, bool forTrade);
  Promise<SharedObjects> GetSyncedItems(PlxOID playerQuestId, PlxOID questId, SharedObjects objects, bool forTrade);
  /// Yields none for a pet that the server does not know.
  Promise<Ref<PlxPlayerAvatar>> GetSyncedPlayerAvatar(Ref<PlxSynchronizableObject> syncedAvatar);
  Promise<> AcceptTrade(PlxOID playerQuestId, PlxOID questId, bool revert);
  Promise<> FinalizeTrade(PlxOID playerQuestId, PlxOID questId);

  // Requests for help between friends.
  Promise<Ref<PlxPlayerSocialRequest>> ManageSocialRequest(PlxOID friendId, int action, PlxOID containerInstanceId,
                                                           PlxOID containerTypeId, PlxOID objectId,
                                                           PlxOID socialRequestId);
  Promise<AwardList> ClaimSocialRequest(PlxOID playerQuestId, PlxOID questId, List<PlxOID> socialRequests);
  Promise<List<Ref<PlxPlayerSocialRequest>>> GetSocialRequests(int action, PlxOID socialRequestId);

 private:
  using ServiceCollectionManager::Initialize;

  Promise<Ref<PlxPlayerQuest>> TryGetDataObjectImpl(PlxOID id) override;
  Promise<Records> ResolveAndSort(Records playerQuests);
  Promise<SharedObjects> ManageShared(PlxOID playerQuestId, PlxOID questId, SharedObjects objects, int16_t action);
  void SetState(PlxOID playerQuestId, int state);
  void OnRemoveObject(Ref<PlxRemoveObjectNotifyRequest> push);

  Weak<IQuestListController> list;
};

}  // namespace pelluna
