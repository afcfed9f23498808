/*
 * Keeps the views around a list of challenges in step with its elements. The count goes up the
 * scene tree as UpdateViewComponents after a refresh and when an element is added or removed. The
 * elements themselves go out as UpdateView when the initialization ends and after each later
 * build.
 */
#include "world/quests/challenges/ChallengeQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeQuestListController);

void ChallengeQuestListController::Describe(Type<ChallengeQuestListController>& type) {
  type.Field("parentId", &ChallengeQuestListController::parentId)
      .Field("resourcePath", &ChallengeQuestListController::resourcePath);
}

int ChallengeQuestListController::PlayerQuestCompare(const Ref<PlxPlayerQuest>& a, const Ref<PlxPlayerQuest>& b) {
  if (!a || !b || !a->acceptedDate || !b->acceptedDate) return 0;
  // Gives -1 when a was accepted earlier, 1 when b was and 0 for equal times: the second
  // comparison is a bool that turns into 1 or 0.
  return *a->acceptedDate < *b->acceptedDate ? -1 : *b->acceptedDate < *a->acceptedDate;
}

PlayerQuestListController::PlayerQuestComparison ChallengeQuestListController::PlayerQuestComparer() const {
  return &ChallengeQuestListController::PlayerQuestCompare;
}

Promise<bool> ChallengeQuestListController::Refresh(bool clean, bool instancesOnly) {
  const bool areLocked = co_await PlayerQuestListController::Refresh(clean, instancesOnly);
  // Sent after the base has finished, so that the count includes what the refresh changed.
  SendCount();
  co_return areLocked;
}

void ChallengeQuestListController::OnCreate() {
  PlayerQuestListController::OnCreate();
  OnAddPlayerQuest.Add(this, [this](const Element&) { SendCount(); });
  OnRemoveObject.Add(this, [this](PlxOID) { SendCount(); });
}

void ChallengeQuestListController::SendCount() {
  if (Object()) Object()->SendUp("UpdateViewComponents", GetObjectsCount());
}

void ChallengeQuestListController::UpdateViews() {
  if (!Object()) return;
  SendCount();
  // A clone is sent, so a receiver that changes its list leaves this one as it is.
  Object()->Send("UpdateView", GetObjects().Clone());
}

void ChallengeQuestListController::FinalizeInitialization(bool success) {
  PlayerQuestListController::FinalizeInitialization(success);
  UpdateViews();
}

void ChallengeQuestListController::OnBuiltAfterFinalization(const Element&) { UpdateViews(); }

}  // namespace pelluna
