/*
 * Builds and keeps up a list of quest elements from two collections, the quest templates and the
 * player's instances of them. Setting the services up leads to a wait until both collections have
 * loaded; then the instances get elements first and templates without an instance fill the room
 * that is left. Each element is made by a coroutine, so the list, the element or its controller
 * may be gone when a wait ends, and the code looks again after it. Once the build is finalised,
 * server pushes and the services' own events add, remove and refresh elements.
 */
#include "world/quests/lists/PlayerQuestListController.h"

#include <algorithm>
#include <utility>

#include "client/services/quests/QuestServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/nodes/IQuestView.h"
#include "client/shell/nodes/ServiceContainer.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/messages/world/pushes/PlxRefreshQuestParentNotify.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/lists/QuestListQuery.h"

namespace pelluna {
namespace {

using Self = PlayerQuestListController;
using Element = Self::Element;

bool IsSignedInPlayer(PlxOID id) { return id == BaseController::GetSession()->Player()->oid; }

}  // namespace

PELLUNA_COMPONENT(PlayerQuestListController);

void PlayerQuestListController::Describe(Type<PlayerQuestListController>& type) {
  type.Operation("Refresh", +[](Self& self, bool clean) { self.Refresh(clean); });
}

// The name is also the key by which SharedRoot finds services to share, so lists that give the
// same text here meet on one root. The hierarchy goes before the parent's id, and lists with
// neither share the fixed name.
String PlayerQuestListController::ToString() const {
  if (Hierarchy()) return Hierarchy();
  return ParentId() ? ParentId().ToString() : "GenericPlayerListController";
}

// Before SetUpServices has run there are no services, and this answers false. That method sets
// both references together, so checking one for null is enough.
bool PlayerQuestListController::IsInitialized() const {
  return questServices && questServices->IsInitialized() && playerQuestServices->IsInitialized();
}

// Coroutines ask this after a wait, because the list may have been destroyed while they were
// suspended.
bool PlayerQuestListController::IsAlive() const { return static_cast<bool>(Weak<const Self>(this)); }

Weak<SceneObject> PlayerQuestListController::InitializeServicesRoot(const Weak<SceneObject>& root) {
  // Set-up happens once while the root exists; a later call ignores its argument and goes straight
  // on to the check for loaded collections.
  if (!servicesRoot) SetUpServices(root);
  if (!SkipInitialization()) {
    // The exchange sets the flag and yields its old value, so calling this again while the
    // collection is still loading does not subscribe a second time.
    if (!questServices->IsInitialized() && !std::exchange(waitingForInitializationForQuests, true))
      questServices->SubscribeToCollectionInitialization({this, &Self::WaitForInitialization});
    if (!playerQuestServices->IsInitialized() && !std::exchange(waitingForInitializationForPlayerQuests, true))
      playerQuestServices->SubscribeToCollectionInitialization({this, &Self::WaitForInitialization});
  }
  BuildWhenLoaded();
  return servicesRoot;
}

// Looks under the session's object for a root with this list's name. One that other lists are
// using is shared even if its load failed; an idle one is taken over only if it loaded without
// error for the same parent instance. An idle root for another parent instance is destroyed and a
// new one made, so that its old quests do not show up here.
Weak<SceneObject> PlayerQuestListController::SharedRoot() const {
  const Weak<SceneObject> sessionRoot = GetSession()->Object();
  for (const auto& child : sessionRoot->Children()) {
    const auto query = child->GetComponent<QuestListQuery>();
    if (!query || child->Name() != ToString() || child->IsMarkedForDestruction()) continue;
    const auto container = child->GetComponent<ServiceContainer>();
    const bool hasFailed = container->GetService<QuestServices>()->HasDataError() ||
                           container->GetService<PlayerQuestServices>()->HasDataError();
    if (query->IsInUse() || (!hasFailed && query->ParentInstanceId() == ParentInstanceId())) return child;
    // What an earlier list left behind is of no use to this one.
    Destroy(child);
  }
  const auto root = SceneObject::Create(ToString(), sessionRoot);
  root->AddComponent<QuestListQuery>();
  return root;
}

void PlayerQuestListController::SetDiscoveryFilter(const String& filter) { questServices->SetDiscoveryFilter(filter); }

// With a root given, the services query this list directly. Without one they query the
// QuestListQuery on the shared root, which the list has joined, so they do not depend on the one
// list that happened to come first.
void PlayerQuestListController::SetUpServices(Weak<SceneObject> root) {
  Weak<IQuestListController> query = this;
  if (!root) {
    root = SharedRoot();
    sharedQuery = root->GetComponent<QuestListQuery>();
    sharedQuery->Join(this);
    query = sharedQuery;
  }
  servicesRoot = root;

  const auto container = root->GetOrAddComponent<ServiceContainer>();
  // This has to be read before AddService below, after which the service would be found every
  // time. Finding it on a shared root means that an earlier list has already initialized both
  // services, and doing so again is skipped.
  const bool isLoading = sharedQuery && container->GetService<QuestServices>();
  questServices = container->AddService<QuestServices>();
  playerQuestServices = container->AddService<PlayerQuestServices>();
  if (!isLoading) {
    questServices->Initialize(query);
    playerQuestServices->Initialize(query);
  }

  // Every list subscribes for itself, also to shared services. OnDestroy has to undo the same four
  // subscriptions.
  questServices->SubscribeToAdds({this, &Self::OnQuestAdded});
  playerQuestServices->SubscribeToAdds({this, &Self::OnPlayerQuestAdded});
  playerQuestServices->SubscribeToRemoves({this, &Self::OnPlayerQuestRemoved});
  questServices->OnQuestUnlocked.Add(this, &Self::QuestServices_OnQuestUnlocked);
}

// Either collection may finish first. If the quests do, the first call ends only their
// subscription and BuildWhenLoaded returns without building; the call for the player's quests then
// ends the other and builds. The flags keep each subscription from being ended twice.
void PlayerQuestListController::WaitForInitialization(bool) {
  if (questServices->IsInitialized() && std::exchange(waitingForInitializationForQuests, false))
    questServices->UnSubscribeToCollectionInitialization({this, &Self::WaitForInitialization});
  if (playerQuestServices->IsInitialized() && std::exchange(waitingForInitializationForPlayerQuests, false))
    playerQuestServices->UnSubscribeToCollectionInitialization({this, &Self::WaitForInitialization});
  BuildWhenLoaded();
}

// A failed load still finalises the list, with no elements, so whoever waits for the outcome is
// told of it.
void PlayerQuestListController::BuildWhenLoaded() {
  if (!IsInitialized()) return;
  if (questServices->HasDataError() || playerQuestServices->HasDataError()) {
    FinalizeInitialization(false);
  } else {
    InitializeQuests(false);
  }
}

// This is whatever object the services were set up on: a root that the caller passed in, or the
// shared one, which other lists may be using too.
void PlayerQuestListController::ResetDataContainer() {
  Log::Info("ResetDataContainer");
  Destroy(servicesRoot);
}

void PlayerQuestListController::OnDestroy() {
  InstancesNodeControllerBase::OnDestroy();
  if (!questServices) return;
  questServices->OnQuestUnlocked.RemoveAll(this);
  questServices->UnSubscribeToAdds({this, &Self::OnQuestAdded});
  playerQuestServices->UnSubscribeToAdds({this, &Self::OnPlayerQuestAdded});
  playerQuestServices->UnSubscribeToRemoves({this, &Self::OnPlayerQuestRemoved});
  if (sharedQuery) {
    // Shared services go on for the other lists, and are cleaned up with their own object.
    sharedQuery->Leave(*this);
  } else {
    questServices->Cleanup();
    playerQuestServices->Cleanup();
  }
  // The pushes are followed only once FinalizeInitialization has run, so a list destroyed before
  // that has none to give up.
  if (!std::exchange(isSubscribed, false)) return;
  UnSubscribe(PlxRefreshQuestParentNotify::kChannel, {this, &Self::RefreshList});
  UnSubscribe(PlxNotificationNotify::kChannel, {this, &Self::OnEventUpdated});
  UnSubscribe(PlxAddObjectNotify::kChannel, {this, &Self::OnAddObjectNotify});
}

Ref<Template> PlayerQuestListController::LoadElementTemplate() const {
  return Resources::Load<Template>(ResourcePath());
}

// An empty comparer leaves the order to the service's collection. The order matters beyond
// display, since capacity cuts off the end of the list.
List<Ref<PlxPlayerQuest>> PlayerQuestListController::SortedPlayerQuests() const {
  const auto comparer = PlayerQuestComparer();
  return comparer ? playerQuestServices->GetManagedCollection(comparer) : playerQuestServices->GetManagedCollection();
}

List<Ref<PlxQuest>> PlayerQuestListController::SortedQuests() const {
  const auto comparer = QuestComparer();
  return comparer ? questServices->GetManagedCollection(comparer) : questServices->GetManagedCollection();
}

bool PlayerQuestListController::HasInstance(PlxOID questId) const {
  return playerQuestServices->GetManagedCollection().Any(
      [&](const auto& playerQuest) { return playerQuest->questID == questId; });
}

// Instances take the capacity first and templates get the rest: with a capacity of 5 and 3
// instances, at most 2 templates are started. The count is of promises, so a quest that later
// yields no element has still used up a place.
Promise<> PlayerQuestListController::InitializeQuests(bool instancesOnly) {
  const Ref<Template> elementTemplate = LoadElementTemplate();
  std::vector<Promise<Element>> elements;
  for (const auto& playerQuest : SortedPlayerQuests()) {
    if (std::ssize(elements) >= Capacity()) break;
    elements.push_back(InstantiateElement(playerQuest, elementTemplate, AlternativeParent()));
  }
  if (!instancesOnly) {
    const auto started =
        StartUnlockedElements(elementTemplate, Capacity() - static_cast<int>(elements.size()), AlternativeParent());
    elements.insert(elements.end(), started.begin(), started.end());
  }
  // Succeeds turns a rejection into a plain result, which keeps this coroutine from being
  // rejected. The wait can end on the first failure while other elements are still pending, and
  // Finalize deals with those.
  if (!elements.empty()) co_await All(elements).Succeeds();
  Finalize(elements);
}

void PlayerQuestListController::InitializeQuest() {
  Promise<Element> element;
  if (const auto playerQuest = SortedPlayerQuests().FirstOrDefault()) {
    element = InstantiateElement(playerQuest, LoadElementTemplate(), AlternativeParent());
  } else if (const auto quest = SortedQuests().FirstOrDefault()) {
    element = StartUnlockedElement(LoadElementTemplate(), quest, AlternativeParent());
  }
  // An empty list counts as nothing made, so this reports failure.
  if (!element) return Finalize({});
  element.Finally(this, [this, element] { Finalize({element}); });
}

// Takes each promise as it stands now. With one rejected, one resolved to none and one pending,
// the build counts as a success, and the pending one is handed to OnBuiltAfterFinalization if it
// yields an element. With no promises at all, all_of is true and the build counts as failed.
void PlayerQuestListController::Finalize(const std::vector<Promise<Element>>& elements) {
  // Success means that an element was made or is still being made. A list whose elements were all skipped or refused
  // has nothing to show, so the login goes home rather than wait for a tutorial that will not come.
  const auto madeNothing = [](const Promise<Element>& element) {
    return element.IsRejected() || (element.IsResolved() && !element.Value());
  };
  if (!IsAlive()) return;
  FinalizeInitialization(!std::all_of(elements.begin(), elements.end(), madeNothing));
  for (const auto& element : elements) {
    if (!element.IsPending()) continue;
    element.Done(this, [this](const Element& made) {
      if (made) OnBuiltAfterFinalization(made);
    });
  }
}

Element PlayerQuestListController::NewElement(const Ref<Template>& elementTemplate) const {
  const Element element = Instantiate(elementTemplate, CollectionParent());
  // Putting each new element first reverses the order: A, B and C made in turn stand as C, B, A.
  if (!AppendNewElements()) element->SetAsFirstSibling();
  return element;
}

// The arguments are taken by value because the coroutine outlives the call, and callers pass
// temporaries.
Promise<Element> PlayerQuestListController::InstantiateElement(Ref<PlxPlayerQuest> playerQuest,
                                                               Ref<Template> elementTemplate,
                                                               Weak<SceneObject> questParent) {
  // An instance that is already shown keeps its element, so calling this twice for it is harmless
  // once the first call has finished.
  if (const Element known = GetObject(playerQuest->questID, playerQuest->oid)) co_return known;
  const Element element = NewElement(elementTemplate);
  const auto controller = co_await QuestController::Instantiate(questParent ? questParent : element, playerQuest, this,
                                                                AcceptOnCreate(), RedeemOnCompletion());

  // An element is registered only after the wait above, so two calls for one instance can both get
  // past the first check. The one that finishes first wins; the other destroys what it made and
  // yields the winner's element.
  const Element rival = GetObject(playerQuest->questID, playerQuest->oid);
  if (rival || !controller || !element || !IsAlive()) {
    Destroy(controller);
    Destroy(element);
    if (rival || !IsAlive() || !WasLeftOut(playerQuest->questID)) co_return rival;
    if (!WaitsForSettings()) co_return nullptr;
    // The promise stays pending through the wait and the new attempt, which is what holds up a
    // build that waits for settings. Each attempt starts with a fresh element, as the last one has
    // been destroyed.
    co_await Delay(NextSettingsWait(playerQuest->questID));
    if (!IsAlive()) co_return nullptr;
    co_return co_await InstantiateElement(playerQuest, elementTemplate, questParent);
  }
  AddObject(playerQuest->questID, element);
  for (const auto& view : element->GetComponents<IQuestView>()) view->Initialize(controller, false);
  co_return element;
}

Promise<Element> PlayerQuestListController::StartElement(Ref<PlxQuest> quest, Ref<Template> elementTemplate,
                                                         Weak<SceneObject> questParent, bool asOwner) {
  const Element element = NewElement(elementTemplate);
  const auto controller = co_await QuestController::Instantiate(questParent ? questParent : element, quest, this,
                                                                AcceptOnCreate(), RedeemOnCompletion(), false);
  if (!controller || !element || !IsAlive()) {
    Destroy(controller);
    Destroy(element);
    if (!IsAlive() || !WasLeftOut(quest->oid)) co_return nullptr;
    if (!WaitsForSettings()) co_return nullptr;
    co_await Delay(NextSettingsWait(quest->oid));
    if (!IsAlive()) co_return nullptr;
    // The qualified name bypasses virtual dispatch, so a retry repeats this implementation and
    // does not run an override's own steps again.
    co_return co_await PlayerQuestListController::StartElement(quest, elementTemplate, questParent, asOwner);
  }
  for (const auto& view : element->GetComponents<IQuestView>()) view->Initialize(controller, true);

  // A locked quest keeps an element without an instance; QuestServices_OnQuestUnlocked creates the
  // instance later.
  if (CreateUnlockedElements() && !controller->GetQuest()->locked) {
    // The controller stays disabled until the instance exists.
    controller->SetEnabled(false);
    co_await controller->CreateQuest(asOwner, 0).Fail(kNoOwner, [element] { Destroy(element); });
    if (!controller || !element) co_return nullptr;
    // The instance has an id only now. While it was being created, another path may have made an
    // element for the same instance, and that one is kept.
    if (const Element rival = GetObject(quest->oid, controller->GetInstanceId())) {
      Destroy(element);
      co_return rival;
    }
    controller->SetEnabled(true);
  }
  AddObject(quest->oid, element);
  co_return element;
}

Promise<Element> PlayerQuestListController::StartUnlockedElement(const Ref<Template>& elementTemplate,
                                                                 const Ref<PlxQuest>& quest,
                                                                 const Weak<SceneObject>& questParent) {
  // An empty promise means that nothing was started, unlike a promise that yields no element.
  // StartUnlockedElements tells them apart: with 2 places left and quests A, B, C and D, of which
  // A has an instance, it starts B and C.
  if (HasInstance(quest->oid)) return nullptr;
  return StartElement(quest, elementTemplate, questParent, false);
}

std::vector<Promise<Element>> PlayerQuestListController::StartUnlockedElements(const Ref<Template>& elementTemplate,
                                                                               int remaining,
                                                                               const Weak<SceneObject>& questParent) {
  std::vector<Promise<Element>> started;
  for (const auto& quest : SortedQuests()) {
    if (std::ssize(started) >= remaining) break;
    if (const auto element = StartUnlockedElement(elementTemplate, quest, questParent)) started.push_back(element);
  }
  return started;
}

// Checks neither capacity nor whether an instance exists; that is left to the caller, as
// OnQuestAdded does.
Promise<Element> PlayerQuestListController::StartNewInstance(const Ref<PlxQuest>& quest, bool asOwner) {
  return StartElement(quest, LoadElementTemplate(), AlternativeParent(), asOwner);
}

void PlayerQuestListController::AnnounceWhenMade(const Promise<Element>& element) {
  element.Done(this, [this](const Element& made) {
    if (made) OnAddPlayerQuest.Raise(made);
  });
}

// A quest seen for the first time has a wait of 0 in the map, so its waits run 10, 20, 40, 80,
// 160, 320 and then stay at 320. They are kept per quest for the life of the list and do not start
// over after a success.
float PlayerQuestListController::NextSettingsWait(PlxOID questId) {
  float& wait = settingsWaits[questId];
  wait = wait == 0 ? kFirstSettingsWait : std::min(wait * 2, kLongestSettingsWait);
  return wait;
}

// The signed-in player's own instances are passed over here, since StartElement registers the
// elements of those that it creates.
void PlayerQuestListController::OnPlayerQuestAdded(Ref<PlxPlayerQuest> playerQuest, AddContext) {
  if (!IsSignedInPlayer(playerQuest->playerId) && HasRoom())
    AnnounceWhenMade(InstantiateElement(playerQuest, LoadElementTemplate(), AlternativeParent()));
}

// The subscription reaches this through virtual dispatch, so a derived list can replace it. The
// check for an instance avoids starting a quest that the player already has.
void PlayerQuestListController::OnQuestAdded(Ref<PlxQuest> quest, AddContext) {
  if (HasRoom() && !HasInstance(quest->oid)) AnnounceWhenMade(StartNewInstance(quest, false));
}

void PlayerQuestListController::OnPlayerQuestRemoved(Ref<PlxPlayerQuest> playerQuest) {
  // Listeners hear only of instances that had an element in this list.
  if (RemoveObject(playerQuest->questID, playerQuest->oid)) OnRemoveObject.Raise(playerQuest->oid);
}

void PlayerQuestListController::QuestServices_OnQuestUnlocked(Ref<PlxQuest> quest) {
  const Element element = GetObject(quest->oid);
  const auto controller = element ? element->FindInChildren<QuestController>() : nullptr;
  if (!controller) return;
  controller->SetEnabled(false);
  controller->CreateQuest(false, 0).Done(controller, [controller, quest] {
    controller->SetEnabled(true);
    controller->UpdateQuest(quest);
  });
}

// Runs the subscriptions once, however often the list is built, and also after a failed build, so
// that a later push can still refresh it.
void PlayerQuestListController::FinalizeInitialization(bool) {
  if (std::exchange(isSubscribed, true)) return;
  Subscribe(PlxRefreshQuestParentNotify::kChannel, {this, &Self::RefreshList});
  Subscribe(PlxNotificationNotify::kChannel, {this, &Self::OnEventUpdated});
  Subscribe(PlxAddObjectNotify::kChannel, {this, &Self::OnAddObjectNotify});
}

void PlayerQuestListController::RefreshList(Ref<PlxClientNotify> push) {
  // IsOwnParent is false for an empty id, so a list without a parent instance does not react to
  // these pushes.
  if (IsOwnParent(push->BodyAs<PlxRefreshQuestParentNotify::PlxRequest>()->instanceID)) Refresh(false, false);
}

void PlayerQuestListController::OnEventUpdated(Ref<PlxClientNotify> push) {
  const auto notice = push->BodyAs<PlxNotificationNotify::PlxRequest>();
  if (!IsOwnParent(notice->sendingObjectID)) return;
  if (QuestController::IsOfKind(notice, PlxNotificationTypes::EVENT_IN_PROGRESS)) Refresh(false, false);
  if (QuestController::IsOfKind(notice, PlxNotificationTypes::EVENT_ENDED))
    questServices->TryRemoveDataObject(questServices->GetDataObject(notice->objectID2));
}

void PlayerQuestListController::OnAddObjectNotify(Ref<PlxClientNotify> push) {
  const auto added = push->BodyAs<PlxAddObjectNotify::PlxRequest>();
  // What the signed-in player added is ignored. For someone else's addition the record is fetched
  // first, because the push alone does not tell whose copy it is.
  if (IsSignedInPlayer(added->pid) || !IsOwnParent(added->parentInstanceID)) return;
  playerQuestServices->TryGetDataObject(added->instanceID, -1).Done(this, [this](const Ref<PlxPlayerQuest>& record) {
    // Another player's new instance that the server keeps as a copy of the player's own: the list takes it up
    // as it does the instances of others.
    if (record && IsSignedInPlayer(record->playerId) && HasRoom())
      AnnounceWhenMade(InstantiateElement(record, LoadElementTemplate(), AlternativeParent()));
  });
}

// The instances are refreshed before the templates, so that OnQuestAdded can see which quests
// already have one; the other way round, a quest could be started twice. The result is true only
// when the templates were refused with QUESTS_LOCKED. Any other failure, a success and a refresh
// of instances alone all yield false.
Promise<bool> PlayerQuestListController::Refresh(bool clean, bool instancesOnly) {
  if (clean) questServices->Cleanup();
  if (!co_await playerQuestServices->Refresh().Succeeds() || instancesOnly) co_return false;
  const Promise<> templates = questServices->Refresh();
  co_return !co_await templates.Succeeds() && templates.GetReason().IsCode(PlxUserAC::QUESTS_LOCKED);
}

void PlayerQuestListController::RemoveQuestAndRefresh(PlxOID questId) {
  // The refresh waits until the removal is done, so the two do not work on the collection at once.
  questServices->TryRemoveDataObject(questServices->GetDataObject(questId)).Done(this, [this] {
    Refresh(false, false);
  });
}

}  // namespace pelluna
