/*
 * Lists the steps of a parent quest, which passes itself and the options in through SetParent and
 * gets the elements back through FinalizeLoading. OnCreate does nothing here, so the list starts
 * only with SetParent. The parent is held weakly and its ids are read on demand.
 */
#include "world/quests/lists/StepQuestListController.h"

#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/ParentQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(StepQuestListController);

namespace {

int QuestCompare(const Ref<PlxQuest>& a, const Ref<PlxQuest>& b) {
  // A missing quest counts as ordinal 0 and so sorts ahead of positive ordinals.
  const int first = a ? a->ordinal : 0;
  const int second = b ? b->ordinal : 0;
  // Ordinals 2 and 5 give -1, 5 and 5 give 0, 5 and 2 give 1; comparing instead of subtracting
  // cannot overflow.
  return first < second ? -1 : first > second;
}

int PlayerQuestCompare(const Ref<PlxPlayerQuest>& a, const Ref<PlxPlayerQuest>& b) {
  return QuestCompare(a->quest, b->quest);
}

}  // namespace

void StepQuestListController::SetParent(const Weak<ParentQuestController>& parent, bool createsUnlocked, bool redeems,
                                        bool retrievesUnlocked, bool accepts, int mostSteps,
                                        const PlayerQuestComparison& playerQuestOrder,
                                        const QuestComparison& questOrder) {
  parentQuest = parent;
  SetCreateUnlockedElements(createsUnlocked);
  SetRedeemOnCompletion(redeems);
  SetRetrieveUnlocked(retrievesUnlocked);
  SetAcceptOnCreate(accepts);
  SetCapacity(mostSteps);
  SetPlayerQuestComparer(playerQuestOrder ? playerQuestOrder : PlayerQuestCompare);
  SetQuestComparer(questOrder ? questOrder : QuestCompare);
  // Comes last, so that the services start with the parent and the options in place.
  InitializeServicesRoot();
}

PlxOID StepQuestListController::ParentId() const { return parentQuest ? parentQuest->GetQuest()->oid : PlxOID(); }

PlxOID StepQuestListController::ParentInstanceId() const {
  // Empty while the parent has no player quest, even though ParentId() may already answer.
  return parentQuest && parentQuest->playerQuest ? parentQuest->playerQuest->oid : PlxOID();
}

void StepQuestListController::FinalizeInitialization(bool) { parentQuest->FinalizeLoading(GetObjects()); }

}  // namespace pelluna
