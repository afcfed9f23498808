/*
 * Follows a set of challenges and turns their events into the number and colour of a badge.
 * UpdateView replaces the whole set, while OnAddPlayerQuest adds single challenges in between; an
 * element is subscribed when it enters parentObjects and unsubscribed when it leaves.
 * UpdateCounter draws on two tallies: completedCount, which UpdateView counts afresh and events
 * adjust, and closedTransitions, which grows until ExitDialog clears it. A dialog can be opened by
 * a tap or by the camera reaching its zoom, and its panel's callbacks lead to ExitDialog in both
 * cases.
 */
#include "world/quests/challenges/ChallengeRoot.h"

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Label.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"
#include "world/quests/challenges/Challenge.h"
#include "world/quests/challenges/ChallengeQuestListController.h"
#include "world/quests/framework/ParentQuestController.h"
#include "world/quests/lists/IQuestListView.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeRoot);

namespace {

// An element may hold a view, which knows its controller, or be the controller's own object. The
// result is null when the element has gone or its quest is no ParentQuestController, so callers
// have to check it.
Weak<ParentQuestController> ChallengeOf(const Weak<SceneObject>& element) {
  if (!element) return nullptr;
  if (const auto view = element->FindInChildren<IQuestView>(Inactive::Include))
    return view->GetQuestController().As<ParentQuestController>();
  return element->GetComponent<ParentQuestController>();
}

}  // namespace

void ChallengeRoot::Describe(Type<ChallengeRoot>& type) {
  using Self = ChallengeRoot;
  type.Field("completedTasks", &Self::completedTasks).Field("interactiveObject", &Self::interactiveObject);
  // This is the name that ChallengeQuestListController::UpdateViews sends; under another one the
  // board would no longer receive its elements.
  type.Operation("UpdateView", &Self::UpdateView);
  type.Operation("OnClick", +[](Self& self) { self.OnClick(); });
  type.Operation("ExitDialog", &Self::ExitDialog);
}

Weak<ChallengeRoot> ChallengeRoot::Find() {
  for (const auto& root : Scenes::AllRoots()) {
    if (const auto board = root->FindInChildren<ChallengeRoot>()) return board;
  }
  return nullptr;
}

void ChallengeRoot::OnCreate() {
  list = GetComponent<ChallengeQuestListController>();
  if (list) list->OnAddPlayerQuest.Add(this, &ChallengeRoot::ChallengeRoot_OnNewPlayerQuest);
  if (interactiveObject)
    interactiveObject->OnZoomInReached.Add(this, &ChallengeRoot::InteractiveObject_OnZoomInReached);
}

void ChallengeRoot::OnDestroy() {
  // The handlers are bound to this object, so those on the challenges, the interactive object and
  // the list all come off before it goes.
  RemoveReferences();
  if (interactiveObject)
    interactiveObject->OnZoomInReached.Remove(this, &ChallengeRoot::InteractiveObject_OnZoomInReached);
  if (list) list->OnAddPlayerQuest.Remove(this, &ChallengeRoot::ChallengeRoot_OnNewPlayerQuest);
}

// Scaling to zero hides the board but leaves its object active, so messages and the list's events
// still reach it.
void ChallengeRoot::SetShown(bool shown) { Object()->SetLocalScale(shown ? Vector3::One() : Vector3::Zero()); }

void ChallengeRoot::UpdateView(List<Weak<SceneObject>> instantiatedObjects) {
  // The old elements are let go before the new ones are taken on: one that is in both lists would
  // otherwise be subscribed twice and count its completion double.
  const int released = RemoveReferences();
  const bool any = instantiatedObjects && !instantiatedObjects.IsEmpty();
  SetShown(released > 0 || any);
  parentObjects = List<Weak<SceneObject>>::Create();
  if (any) parentObjects.AddRange(instantiatedObjects);
  completedCount = 0;
  for (const auto& element : parentObjects) {
    const auto challenge = ChallengeOf(element);
    if (challenge && challenge->IsCompleted()) ++completedCount;
  }
  for (const auto& element : parentObjects) SubscribeToNotifications(element);
  UpdateCounter();
}

void ChallengeRoot::ChallengeRoot_OnNewPlayerQuest(Weak<SceneObject> newObject) {
  if (parentObjects.IsEmpty()) SetShown(true);
  parentObjects.Add(newObject);
  SubscribeToNotifications(newObject);
}

void ChallengeRoot::SubscribeToNotifications(const Weak<SceneObject>& element) {
  const auto challenge = ChallengeOf(element);
  if (!challenge) return;
  challenge->OnChildClosed.Add(this, &ChallengeRoot::ChallengeRoot_OnChildClosed);
  challenge->OnQuestCompleted.Add(this, &ChallengeRoot::ChallengeRoot_OnQuestCompleted);
  challenge->OnQuestClosed.Add(this, &ChallengeRoot::ChallengeRoot_OnQuestClosed);
}

void ChallengeRoot::Unsubscribe(const Weak<SceneObject>& element) {
  const auto challenge = ChallengeOf(element);
  if (!challenge) return;
  challenge->OnChildClosed.Remove(this, &ChallengeRoot::ChallengeRoot_OnChildClosed);
  challenge->OnQuestCompleted.Remove(this, &ChallengeRoot::ChallengeRoot_OnQuestCompleted);
  challenge->OnQuestClosed.Remove(this, &ChallengeRoot::ChallengeRoot_OnQuestClosed);
}

int ChallengeRoot::RemoveReferences() {
  int released = 0;
  for (const auto& element : parentObjects) {
    if (!element) continue;
    Unsubscribe(element);
    ++released;
  }
  parentObjects.Clear();
  return released;
}

void ChallengeRoot::UpdateCounter() {
  if (!completedTasks) return;
  const Weak<SceneObject> badge = completedTasks->Object()->Parent();
  if (!badge) return;
  const auto background = badge->GetComponent<Graphic>();
  // Finished steps take precedence: with 2 challenges waiting and 3 steps closed the badge reads 5
  // in kRecentColour, and once ExitDialog has cleared the steps it reads 2 in kWaitingColour. With
  // neither, the whole badge is hidden.
  if (closedTransitions >= 1) {
    badge->SetActive(true);
    completedTasks->SetText(completedCount + closedTransitions);
    if (background) background->SetColor(kRecentColour);
  } else if (completedCount >= 1) {
    badge->SetActive(true);
    completedTasks->SetText(completedCount);
    if (background) background->SetColor(kWaitingColour);
  } else {
    badge->SetActive(false);
  }
}

void ChallengeRoot::ChallengeRoot_OnQuestCompleted(Ref<PlxPlayerQuest>) {
  ++completedCount;
  UpdateCounter();
}

void ChallengeRoot::ChallengeRoot_OnQuestClosed(AwardList, Ref<PlxPlayerQuest> playerQuest) {
  // The event brings the player's quest and not the element, so the element is looked up by oid. A
  // null on either side matches nothing, and then the list and the count stay as they are.
  const auto redeemed = parentObjects.Find([&](const Weak<SceneObject>& element) {
    const auto challenge = ChallengeOf(element);
    return challenge && challenge->playerQuest && playerQuest && challenge->playerQuest->oid == playerQuest->oid;
  });
  if (redeemed) {
    Unsubscribe(redeemed);
    parentObjects.Remove(redeemed);
    --completedCount;
  }
  UpdateCounter();
}

void ChallengeRoot::ChallengeRoot_OnChildClosed(AwardList, Ref<PlxPlayerQuest> playerQuest) {
  if (playerQuest && playerQuest->State() == PlxQuestState::PlxValue::CLOSED) {
    // The list holds each oid once, for IsRecent to look up, while the tally below goes up with
    // each closing reported.
    if (!recentlyClosed.Contains(playerQuest->oid)) recentlyClosed.Add(playerQuest->oid);
    ++closedTransitions;
  }
  UpdateCounter();
}

void ChallengeRoot::OnClick() {
  LoadControl::OnClick();
  if (!dialog) return;
  if (const auto panel = dialog->FindInChildren<OkCancelUIScript>(Inactive::Include)) {
    // OK and Cancel share one handler, so the finished steps count as seen either way.
    panel->OnOKCallback({this, &ChallengeRoot::ExitDialog});
    panel->OnCancelCallback({this, &ChallengeRoot::ExitDialog});
  }
  if (const auto view = dialog->FindInChildren<IQuestListView>(Inactive::Include)) view->Initialize(list);
}

void ChallengeRoot::InteractiveObject_OnZoomInReached(bool reached) {
  if (!reached) return;
  const auto tile = Object()->FindInChildren<Challenge>();
  if (!tile) return;
  // A tap opens the dialog of all the tiles; the zoom opens the challenge of the first tile found
  // instead. Without a tile or a dialog nothing changes.
  dialog = tile->DisplayChallenge();
  if (!dialog) return;
  if (const auto panel = dialog->FindInChildren<OkCancelUIScript>(Inactive::Include)) {
    panel->OnOKCallback({this, &ChallengeRoot::ExitDialog});
    panel->OnCancelCallback({this, &ChallengeRoot::ExitDialog});
  }
}

void ChallengeRoot::ExitDialog() {
  closedTransitions = 0;
  recentlyClosed.Clear();
  UpdateCounter();
  if (interactiveObject) interactiveObject->OnExit();
}

}  // namespace pelluna
