#pragma once

#include "world/quests/groups/PartyQuestController.h"
#include "world/quests/lists/IQuestListView.h"

namespace pelluna {

class PlayerQuestListController;
class PlxPlayerQuest;

/// Makes a list of party instances of one quest into a queue: one instance at a time is played by its owner and
/// watched by the others, and further players wait in line, each with an instance of their own.
class QueueDetailsController : public BaseController, public IQuestListView {
 public:
  using Controllers = List<Weak<PartyQuestController>>;

  /// The instances in queue order: by the object number of their player quest, lowest first.
  static Controllers InQueueOrder(Controllers instances);
  /// The 0-based place of the first instance still to be played that the player owns, or -1.
  static int PlaceOf(const Controllers& inQueueOrder, PlxOID player);
  /// The first instance that is still to be played: a completed one stays in the list until it closes.
  static Weak<PartyQuestController> FirstAvailableOf(const Controllers& inQueueOrder);

  static void Describe(Type<QueueDetailsController>& type);
  void OnDestroy() override;

  void Initialize(const Weak<PlayerQuestListController>& list) override;
  /// Rejected when there is no instance.
  Promise<> StartAsSpectator();
  /// Plays the current instance when it has no owner, or else queues with a new one.
  Promise<> StartAsOwner(bool fromInside);
  int InQueue(PlxOID player) const;
  Controllers GetInstances() const;
  List<PlxOID> JoinedPlayers() const;

  const Weak<PartyQuestController>& CurrentController() const { return currentController; }
  void SetCurrentController(const Weak<PartyQuestController>& value);

  // For the party's own screens, on the current instance.

  /// None without a current instance.
  Promise<AwardList> SendEvent(const String& eventId, PlxOID itemId, const List<String>& attributes, int quantity,
                               bool broadcast, const List<PlxOID>& contextIds);
  Promise<AwardList> SendUseEvent();
  Promise<> AcceptQuest();
  void AbandonQuest(bool fail);
  void AbandonQueuedQuest();
  Ref<PlxPlayerQuest> GetPlayerQuest() const;
  bool IsStarted() const;
  bool IsCompleted() const;
  bool IsClosed() const;

  Event<PlxOID> OnPlayerJoined;
  Event<PlxOID> OnPlayerLeft;
  Event<PlxOID> OnOwnerSet;
  Event<Weak<PartyQuestController>> OnAddInstance;
  Event<PlxOID> OnRemoveInstance;
  Event<Ref<PlxSynchronizableObject>> OnAddSyncedItem;
  Event<Ref<PlxSynchronizableObject>> OnRemoveSyncedItem;
  Event<QuestController::Notice> OnQuestEventCollected;
  Event<Weak<PartyQuestController>, Weak<PartyQuestController>> OnCurrentControllerChanged;

 private:
  static Weak<PartyQuestController> ControllerOf(const Weak<SceneObject>& element);
  Weak<PartyQuestController> FirstAvailable() const;
  bool IsMineCurrent() const;
  void Follow(bool on);
  void OnElementAdded(Weak<SceneObject> element);
  void OnElementRemoved(PlxOID playerQuest);
  void OnCurrentCompleted(Ref<PlxPlayerQuest> completed);

  Weak<PlayerQuestListController> questListController;
  Weak<PartyQuestController> currentController;
};

}  // namespace pelluna
