#include "world/quests/challenges/ChallengeQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeQuestListController);

void ChallengeQuestListController::Describe(Type<ChallengeQuestListController>& type) {
  type.Field("parentId", &ChallengeQuestListController::parentId)
      .Field("resourcePath", &ChallengeQuestListController::resourcePath);
}

int ChallengeQuestListController::PlayerQuestCompare(const Ref<PlxPlayerQuest>& a, const Ref<PlxPlayerQuest>& b) {
  if (!a || !b || !a->acceptedDate || !b->acceptedDate) return 0;
  return *a->acceptedDate < *b->acceptedDate ? -1 : *b->acceptedDate < *a->acceptedDate;
}

PlayerQuestListController::PlayerQuestComparison ChallengeQuestListController::PlayerQuestComparer() const {
  return &ChallengeQuestListController::PlayerQuestCompare;
}

Promise<bool> ChallengeQuestListController::Refresh(bool clean, bool instancesOnly) {
  const bool areLocked = co_await PlayerQuestListController::Refresh(clean, instancesOnly);
  if (Object()) Object()->SendUp("UpdateViewComponents", GetObjectsCount());
  co_return areLocked;
}

void ChallengeQuestListController::FinalizeInitialization(bool success) {
  PlayerQuestListController::FinalizeInitialization(success);
  Object()->SendUp("UpdateViewComponents", GetObjectsCount());
  Object()->Send("UpdateView", GetObjects().Clone());
}

}  // namespace pelluna
