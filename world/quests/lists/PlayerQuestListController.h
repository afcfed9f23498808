#pragma once

#include <functional>

#include "client/services/quests/IQuestListController.h"
#include "client/services/quests/PlayerQuestServices.h"
#include "client/shell/nodes/InstancesNodeController.h"
#include "core/collections/OrderedMap.h"
#include "core/object/Event.h"
#include "engine/scene/Template.h"

namespace pelluna {

class QuestController;
class QuestListQuery;
class QuestServices;

/// The quests under one parent or hierarchy. It makes an element, with a view and a QuestController, for each of the
/// player's instances and for each template without one, and keeps them in step with the server.
class PlayerQuestListController : public InstancesNodeController<QuestController>, public IQuestListController {
 public:
  using Element = Weak<SceneObject>;
  // Below zero when the first comes first.
  using PlayerQuestComparison = std::function<int(const Ref<PlxPlayerQuest>&, const Ref<PlxPlayerQuest>&)>;
  using QuestComparison = std::function<int(const Ref<PlxQuest>&, const Ref<PlxQuest>&)>;

  static void Describe(Type<PlayerQuestListController>& type);

  /// With an element that was added after the list was built.
  Event<Element> OnAddPlayerQuest;
  /// With the id of the instance whose element was removed.
  Event<PlxOID> OnRemoveObject;

  // What a concrete list chooses. It also gives ParentId, ParentInstanceId and Hierarchy.

  /// The template of an element, which has an IQuestView.
  virtual String ResourcePath() const = 0;
  bool RetrieveUnlocked() const override { return retrieveUnlocked; }
  virtual void SetRetrieveUnlocked(bool value) { retrieveUnlocked = value; }
  bool SingletonBehavior() const override { return false; }
  bool SkipInitialization() const override { return false; }
  bool InstancesByInvite() const override { return false; }
  PlxOID InvitationPlayerQuestId() const override { return invitationPlayerQuestId; }
  virtual void SetInvitationPlayerQuestId(PlxOID value) { invitationPlayerQuestId = value; }
  virtual int Capacity() const { return capacity; }
  virtual void SetCapacity(int value) { capacity = value; }
  /// Whether a template's element creates the player's instance at once.
  virtual bool CreateUnlockedElements() const { return createUnlockedElements; }
  virtual void SetCreateUnlockedElements(bool value) { createUnlockedElements = value; }
  virtual bool RedeemOnCompletion() const { return redeemOnCompletion; }
  virtual void SetRedeemOnCompletion(bool value) { redeemOnCompletion = value; }
  virtual bool AcceptOnCreate() const { return acceptOnCreate; }
  virtual void SetAcceptOnCreate(bool value) { acceptOnCreate = value; }
  virtual PlayerQuestComparison PlayerQuestComparer() const { return playerQuestComparer; }
  virtual void SetPlayerQuestComparer(PlayerQuestComparison value) { playerQuestComparer = std::move(value); }
  virtual QuestComparison QuestComparer() const { return questComparer; }
  virtual void SetQuestComparer(QuestComparison value) { questComparer = std::move(value); }
  /// Where the elements go.
  virtual Weak<SceneObject> CollectionParent() const { return Object(); }
  /// Where the controllers go; none puts each on its element.
  virtual Weak<SceneObject> AlternativeParent() const { return nullptr; }
  virtual bool AppendNewElements() const { return true; }
  /// Whether a quest whose settings did not load holds the list's build up while it is tried again, rather than being
  /// left out: the steps of a parent, which should show them all or none.
  virtual bool WaitsForSettings() const { return false; }

  /// The first wait before a quest whose settings did not load is tried again; each wait after it is twice as long,
  /// up to the longest.
  static constexpr float kFirstSettingsWait = 10;
  static constexpr float kLongestSettingsWait = 320;

  String ToString() const;
  const Ref<PlayerQuestServices>& GetPlayerQuestServices() const { return playerQuestServices; }
  /// Whether both collections have loaded once.
  bool IsInitialized() const;

  /// Sets the services up on `root`, and builds the list when they have loaded. Without a root they go under the
  /// session's, where they outlive the scene and are shared by the lists of one name.
  Weak<SceneObject> InitializeServicesRoot(const Weak<SceneObject>& root = nullptr);
  /// Destroys the services' object.
  void ResetDataContainer();
  void SetDiscoveryFilter(const String& filter);

  /// Builds the elements. It is never rejected.
  Promise<> InitializeQuests(bool instancesOnly);
  /// Builds the first element only.
  void InitializeQuest();

  // These yield none for a quest that is skipped because its kind is unknown.
  Promise<Element> InstantiateElement(Ref<PlxPlayerQuest> playerQuest, Ref<Template> elementTemplate,
                                      Weak<SceneObject> questParent);
  virtual Promise<Element> StartElement(Ref<PlxQuest> quest, Ref<Template> elementTemplate,
                                        Weak<SceneObject> questParent, bool asOwner);
  /// No promise for a template that has an instance.
  Promise<Element> StartUnlockedElement(const Ref<Template>& elementTemplate, const Ref<PlxQuest>& quest,
                                        const Weak<SceneObject>& questParent);
  std::vector<Promise<Element>> StartUnlockedElements(const Ref<Template>& elementTemplate, int remaining,
                                                      const Weak<SceneObject>& questParent);
  Promise<Element> StartNewInstance(const Ref<PlxQuest>& quest, bool asOwner);

  virtual Promise<bool> Refresh(bool clean) { return Refresh(clean, false); }
  /// Asks for both collections again. It is never rejected, and yields whether the server called the quests locked.
  virtual Promise<bool> Refresh(bool clean, bool instancesOnly);
  virtual void RemoveQuestAndRefresh(PlxOID questId);
  /// Called by the controller of a quest whose settings did not load, before it yields none.
  void LeaveOutForNow(PlxOID questId) { leftOut.Add(questId); }
  /// Called by a quest controller that is being destroyed.
  virtual void RemoveManagedObject(PlxOID questId, const Element& element) { RemoveObject(questId, element); }

  void OnCreate() override { InitializeServicesRoot(); }
  void OnDestroy() override;

 protected:
  /// Runs when the list is built, with whether any element was made. The base begins to follow the server's pushes.
  virtual void FinalizeInitialization(bool success);
  /// Runs for an element of the first build that was made only after the list was finalised, which happens when
  /// another element's creation failed first. Such an element is not announced; the base does nothing with it.
  virtual void OnBuiltAfterFinalization(const Element&) {}
  virtual void OnQuestAdded(Ref<PlxQuest> quest, AddContext context);

  Ref<QuestServices> questServices;
  Ref<PlayerQuestServices> playerQuestServices;
  Weak<SceneObject> servicesRoot;

 private:
  void SetUpServices(Weak<SceneObject> root);
  Weak<SceneObject> SharedRoot() const;
  void WaitForInitialization(bool flag);
  void BuildWhenLoaded();
  void Finalize(const std::vector<Promise<Element>>& elements);

  bool IsAlive() const;
  bool HasRoom() const { return GetObjectsCount() < Capacity(); }
  bool HasInstance(PlxOID questId) const;
  bool IsOwnParent(PlxOID instanceId) const { return instanceId && instanceId == ParentInstanceId(); }
  Ref<Template> LoadElementTemplate() const;
  List<Ref<PlxPlayerQuest>> SortedPlayerQuests() const;
  List<Ref<PlxQuest>> SortedQuests() const;
  Element NewElement(const Ref<Template>& elementTemplate) const;
  void AnnounceWhenMade(const Promise<Element>& element);
  /// Whether the quest was left out because its settings did not load, which it forgets.
  bool WasLeftOut(PlxOID questId) { return leftOut.Remove(questId); }
  /// How long to wait before the quest's settings are tried again.
  float NextSettingsWait(PlxOID questId);

  void OnPlayerQuestAdded(Ref<PlxPlayerQuest> playerQuest, AddContext context);
  void OnPlayerQuestRemoved(Ref<PlxPlayerQuest> playerQuest);
  void QuestServices_OnQuestUnlocked(Ref<PlxQuest> quest);
  void RefreshList(Ref<PlxClientNotify> push);
  void OnEventUpdated(Ref<PlxClientNotify> push);
  void OnAddObjectNotify(Ref<PlxClientNotify> push);

  bool retrieveUnlocked = false;
  int capacity = 100;
  bool createUnlockedElements = true;
  bool redeemOnCompletion = true;
  bool acceptOnCreate = true;
  PlayerQuestComparison playerQuestComparer;
  QuestComparison questComparer;
  PlxOID invitationPlayerQuestId;

  /// None when the services are not shared.
  Weak<QuestListQuery> sharedQuery;
  bool waitingForInitializationForQuests = false;
  bool waitingForInitializationForPlayerQuests = false;
  bool isSubscribed = false;
  List<PlxOID> leftOut;
  OrderedMap<PlxOID, float> settingsWaits;
};

}  // namespace pelluna
