#include "world/quests/challenges/ChallengeQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeQuestListController);

PlayerQuestListController::PlayerQuestComparison ChallengeQuestListController::PlayerQuestComparer() const {
  return [](const auto& a, const auto& b) {
    return a->acceptedDate < b->acceptedDate ? -1 : a->acceptedDate > b->acceptedDate;
  };
}

Promise<bool> ChallengeQuestListController::Refresh(bool clean, bool instancesOnly) {
  const bool areLocked = co_await PlayerQuestListController::Refresh(clean, instancesOnly);
  if (Object()) Object()->SendUp("UpdateViewComponents", GetObjectsCount());
  co_return areLocked;
}

void ChallengeQuestListController::FinalizeInitialization(bool success) {
  PlayerQuestListController::FinalizeInitialization(success);
  Object()->SendUp("UpdateViewComponents", GetObjectsCount());
  Object()->SendUp("UpdateView", GetObjects());
}

}  // namespace pelluna
