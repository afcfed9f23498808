/*
 * Narrows the bound quest controller to a pet request and, when that succeeds, starts its
 * countdown at 180 seconds and passes on the isNew mark.
 */
#include "world/quests/requests/PetRequest.h"

#include "world/quests/requests/PetRequestQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(PetRequest);

void PetRequest::Initialize(const Weak<QuestController>& bound, bool isNew) {
  controller = bound.As<PetRequestQuestController>();
  if (!controller) return;
  controller->TimeLeft = cInitialTime;
  controller->isNew = isNew;
}

Weak<QuestController> PetRequest::GetQuestController() const { return controller; }

}  // namespace pelluna
