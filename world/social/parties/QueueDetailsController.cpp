/*
 * Follows one current instance out of a list of party quest instances and passes its events on, so
 * that listeners need not resubscribe when the current one changes. Initialize hooks the list, and
 * SetCurrentController moves the subscriptions from the old instance to the new one. When the
 * current instance completes or is removed, the next unfinished one in queue order takes over. The
 * queue is not stored: GetInstances rebuilds it from the list at each call.
 */
#include "world/social/parties/QueueDetailsController.h"

#include <algorithm>

#include "client/session/SessionManager.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

namespace {

using Self = QueueDetailsController;

uint64_t QueueNumber(const Weak<PartyQuestController>& instance) {
  // The object number of the quest's id sets the order, lower first. An instance without a quest
  // gets the highest value and so goes to the end.
  return instance && instance->playerQuest ? instance->playerQuest->oid.ObjectNumber() : UINT64_MAX;
}

}  // namespace

PELLUNA_COMPONENT(QueueDetailsController);

void QueueDetailsController::Describe(Type<QueueDetailsController>& type) {}

Self::Controllers QueueDetailsController::InQueueOrder(Controllers instances) {
  // Sorts a clone, so the caller's list keeps its own order.
  Controllers sorted = instances.Clone();
  // Stable, so instances with equal numbers, such as those without a quest, stay in list order.
  // Numbers 12, none and 7 become 7, 12 and none.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return QueueNumber(a) < QueueNumber(b); });
  return sorted;
}

int QueueDetailsController::PlaceOf(const Controllers& inQueueOrder, PlxOID player) {
  // A finished instance stays listed until it closes, but holds no place: the one being played is 0.
  int place = 0;
  // With a completed instance of A, then B's and C's unfinished ones, B is at 0 and C at 1. A gets
  // -1, like a player who has no instance. If a player owns several, the first one counts.
  for (const auto& instance : inQueueOrder) {
    if (!instance || !instance->playerQuest || instance->IsCompleted() || instance->IsClosed()) continue;
    if (instance->playerQuest->ownerId == player) return place;
    ++place;
  }
  return -1;
}

Weak<PartyQuestController> QueueDetailsController::ControllerOf(const Weak<SceneObject>& element) {
  if (!element) return nullptr;
  // A component on the element itself wins over one on its children, which are searched even while
  // inactive.
  if (const auto own = element->GetComponent<PartyQuestController>()) return own;
  return element->FindInChildren<PartyQuestController>(Inactive::Include);
}

Self::Controllers QueueDetailsController::GetInstances() const {
  Controllers instances = Controllers::Create();
  if (!questListController) return instances;
  for (const auto& element : questListController->GetObjects()) {
    if (const auto instance = ControllerOf(element)) instances.Add(instance);
  }
  return InQueueOrder(instances);
}

// Skips the same instances as PlaceOf, so the one found here is the one at place 0.
Weak<PartyQuestController> QueueDetailsController::FirstAvailableOf(const Controllers& inQueueOrder) {
  return inQueueOrder.Find([](const auto& instance) {
    return instance && instance->playerQuest && !instance->IsCompleted() && !instance->IsClosed();
  });
}

Weak<PartyQuestController> QueueDetailsController::FirstAvailable() const { return FirstAvailableOf(GetInstances()); }

void QueueDetailsController::Initialize(const Weak<PlayerQuestListController>& list) {
  // Being given the same list again must not subscribe twice, or each added or removed element
  // would be handled twice.
  if (list != questListController) {
    if (questListController) {
      questListController->OnAddPlayerQuest.Remove(this, &Self::OnElementAdded);
      questListController->OnRemoveObject.Remove(this, &Self::OnElementRemoved);
    }
    questListController = list;
    if (list) {
      list->OnAddPlayerQuest.Add(this, &Self::OnElementAdded);
      list->OnRemoveObject.Add(this, &Self::OnElementRemoved);
    }
  }
  // Runs for an unchanged list too, so calling again can pick up an instance that was not there
  // before. A current instance is kept even if the list is a new one.
  if (!currentController) SetCurrentController(FirstAvailable());
}

void QueueDetailsController::OnDestroy() {
  // Unhooks the instance and tells listeners that none is current, before the list is let go and
  // the base class cleans up.
  if (currentController) SetCurrentController(nullptr);
  if (questListController) {
    questListController->OnAddPlayerQuest.Remove(this, &Self::OnElementAdded);
    questListController->OnRemoveObject.Remove(this, &Self::OnElementRemoved);
  }
  BaseController::OnDestroy();
}

bool QueueDetailsController::IsMineCurrent() const {
  return currentController && currentController->playerQuest && GetSession() && GetSession()->Player() &&
         currentController->OwnerId() == GetSession()->Player()->oid;
}

// Subscribes to the current instance or unsubscribes from it. It acts on whatever
// currentController holds, so it has to be called with false before that field changes and with
// true after.
void QueueDetailsController::Follow(bool on) {
  const auto& current = currentController;
  if (!current) return;
  const auto joined = [this](PlxOID player) { OnPlayerJoined.Raise(player); };
  const auto left = [this](PlxOID player) { OnPlayerLeft.Raise(player); };
  const auto owner = [this](PlxOID player) { OnOwnerSet.Raise(player); };
  const auto event = [this](QuestController::Notice notice) { OnQuestEventCollected.Raise(notice); };
  // The owner's own client does not hear of what is shared in its instance.
  const auto added = [this](Ref<PlxSynchronizableObject> shared) {
    // Ownership is checked when the event comes and not when subscribing, because an instance can
    // get its owner while it is being followed.
    if (!IsMineCurrent()) OnAddSyncedItem.Raise(shared);
  };
  const auto removed = [this](Ref<PlxSynchronizableObject> shared) {
    if (!IsMineCurrent()) OnRemoveSyncedItem.Raise(shared);
  };
  if (on) {
    current->OnPlayerJoined.Add(this, joined);
    current->OnPlayerLeft.Add(this, left);
    current->OnOwnerSet.Add(this, owner);
    current->OnAddSyncedItem.Add(this, added);
    current->OnRemoveSyncedItem.Add(this, removed);
    current->OnQuestEventCollected.Add(this, event);
    current->OnQuestCompleted.Add(this, &Self::OnCurrentCompleted);
  } else {
    // The lambdas are made anew at each call, so they cannot be matched one by one; everything
    // registered under this object is removed instead.
    current->OnPlayerJoined.RemoveAll(this);
    current->OnPlayerLeft.RemoveAll(this);
    current->OnOwnerSet.RemoveAll(this);
    current->OnAddSyncedItem.RemoveAll(this);
    current->OnRemoveSyncedItem.RemoveAll(this);
    current->OnQuestEventCollected.RemoveAll(this);
    current->OnQuestCompleted.Remove(this, &Self::OnCurrentCompleted);
  }
}

void QueueDetailsController::SetCurrentController(const Weak<PartyQuestController>& value) {
  // Copied because the field is overwritten before listeners are told about both. They are told
  // even if old and new are both empty.
  const Weak<PartyQuestController> old = currentController;
  Follow(false);
  currentController = value;
  Follow(true);
  OnCurrentControllerChanged.Raise(old, value);
}

void QueueDetailsController::OnCurrentCompleted(Ref<PlxPlayerQuest> completed) {
  // Ignores a completion that is not of the current quest.
  if (!currentController || !currentController->playerQuest || completed->oid != currentController->playerQuest->oid)
    return;
  // Leaves no current instance if nothing unfinished remains.
  SetCurrentController(FirstAvailable());
}

void QueueDetailsController::OnElementAdded(Weak<SceneObject> element) {
  // Chosen before the event goes out, so listeners to OnAddInstance already find a current
  // instance if one is available.
  if (!currentController) SetCurrentController(FirstAvailable());
  OnAddInstance.Raise(ControllerOf(element));
}

void QueueDetailsController::OnElementRemoved(PlxOID playerQuest) {
  OnRemoveInstance.Raise(playerQuest);
  // Removing some other instance leaves the current one alone. If there is no current one, or it
  // has no quest, a new one is looked for.
  if (currentController && currentController->playerQuest && currentController->playerQuest->oid != playerQuest) return;
  const auto next = GetInstances().Find([&](const auto& instance) {
    // The removed quest is left out by its id, in case the list still holds its element at this
    // moment.
    return instance && instance->playerQuest && instance->playerQuest->oid != playerQuest && !instance->IsCompleted() &&
           !instance->IsClosed();
  });
  if (next) return SetCurrentController(next);
  // With nobody next in line the current instance is not changed here; the list is asked to
  // refresh instead.
  if (questListController) questListController->Refresh(false, true);
}

Promise<> QueueDetailsController::StartAsSpectator() {
  if (!currentController) SetCurrentController(FirstAvailable());
  // The caller gets the exception through the promise when there is nothing to watch.
  if (!currentController) throw Rejected();
  co_await currentController->AcceptQuest(false);
}

// Gives the player an instance of their own. A current one without an owner is claimed, and if
// that works nothing more happens. Otherwise a new instance is started, which takes its place in
// the queue.
Promise<> QueueDetailsController::StartAsOwner(bool fromInside) {
  if (!currentController) SetCurrentController(FirstAvailable());
  if (!currentController) throw Rejected();
  // Held locally because currentController may point to another instance after a wait.
  const Weak<PartyQuestController> current = currentController;
  bool watching = false;
  if (!current->OwnerId()) {
    co_await current->AcceptQuest(true);
    // Somebody else took it first: wait in line, watching theirs.
    if (!current || IsMineCurrent()) co_return;
    // The player has already accepted this instance, so it must not be accepted a second time
    // below.
    watching = true;
  }
  const auto element = co_await questListController->StartNewInstance(current->GetQuest(), true);
  if (fromInside) {
    OnAddInstance.Raise(ControllerOf(element));
  } else if (current && !watching) {
    co_await current->AcceptQuest(false);
  }
}

// 0 means that the player's instance is the one being played, 1 that it is next, and -1 that the
// player has none waiting.
int QueueDetailsController::InQueue(PlxOID player) const { return PlaceOf(GetInstances(), player); }

List<PlxOID> QueueDetailsController::JoinedPlayers() const {
  // A clone, so callers may change the list without touching the instance's own.
  return currentController ? currentController->JoinedPlayers().Clone() : List<PlxOID>::Create();
}

Promise<AwardList> QueueDetailsController::SendEvent(const String& eventId, PlxOID itemId,
                                                     const List<String>& attributes, int quantity, bool broadcast,
                                                     const List<PlxOID>& contextIds) {
  if (!currentController) return nullptr;
  return currentController->SendEvent(eventId, itemId, attributes, quantity, broadcast, contextIds);
}

Promise<AwardList> QueueDetailsController::SendUseEvent() { return currentController->SendUseEvent(); }

Promise<> QueueDetailsController::AcceptQuest() { return currentController->AcceptQuest(false); }

void QueueDetailsController::AbandonQuest(bool fail) {
  if (currentController) currentController->AbandonQuest(fail);
}

void QueueDetailsController::AbandonQueuedQuest() {
  if (!questListController || !GetSession() || !GetSession()->Player()) return;
  // Goes by owner and not by currentController, so a waiting instance is found while another is
  // current. It stops at the first match, so one call abandons at most one instance.
  for (const auto& element : questListController->GetObjects()) {
    const auto instance = ControllerOf(element);
    if (instance && instance->playerQuest && instance->OwnerId() == GetSession()->Player()->oid) {
      instance->AbandonQuest(false);
      return;
    }
  }
}

Ref<PlxPlayerQuest> QueueDetailsController::GetPlayerQuest() const {
  return currentController ? currentController->playerQuest : nullptr;
}

bool QueueDetailsController::IsStarted() const { return currentController && currentController->IsStarted(); }

// Having no current instance counts as completed and closed, but not as started.
bool QueueDetailsController::IsCompleted() const { return !currentController || currentController->IsCompleted(); }

bool QueueDetailsController::IsClosed() const { return !currentController || currentController->IsClosed(); }

}  // namespace pelluna
