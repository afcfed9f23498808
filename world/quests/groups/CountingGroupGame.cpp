/*
 * Runs a group game from polled rule entries about completion, late joining and plays used, and
 * starts play for participants. A start leads through StartPlay, which dresses the pet, begins
 * loading the HUD and then lets the base take the waiting panel away. The playing flag guards that
 * path until CleanUp clears it.
 */
#include "world/quests/groups/CountingGroupGame.h"

#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(CountingGroupGame);

Promise<> CountingGroupGame::UpdateObjectsState() {
  if (!controller || !controller->GetServices()) co_return;
  const List<String> asked = {"Complete", kTooLateToJoin, kPlays};
  const Weak<CountingGroupGame> self = this;
  List<Ref<RuleData>> data;
  if (controller->GetPlayerQuest()) {
    data = co_await controller->GetPlayerQuestData(asked, RuleDataSourceType::COMMITTED_OBJECTS, true);
  } else if (const auto quest = controller->GetQuest()) {
    // Before the player has an instance, the event itself says what the player may still do there.
    data = co_await controller->GetServices()->GetInstanceData(quest->oid, quest->oid, PlxOID(), asked, true,
                                                               static_cast<int>(RuleDataSourceType::COMMITTED_OBJECTS));
  }
  // The component may be gone or the quest completed after the wait; a missing answer is passed on
  // as an empty list.
  if (self && controller && !controller->IsCompleted()) ProcessCompletionData(data ? data : List<Ref<RuleData>>());
}

void CountingGroupGame::Controller_OnQuestStarted(List<Ref<PlxSpawnedItem>> items) {
  if (!IsParticipant()) return GroupGameDetails::Controller_OnQuestStarted(items);
  // Play starts once: the start and the player's being counted in may both tell it.
  if (playing) return;
  StartPlay(items);
}

Promise<> CountingGroupGame::StartPlay(List<Ref<PlxSpawnedItem>> items) {
  // Set before the first wait, so that a second start told during dressing is turned away.
  playing = true;
  const Weak<CountingGroupGame> self = this;
  co_await FindAndDressPlayer();
  if (!self || !controller) co_return;
  UpdateObjectsState();
  InstantiateLfgUI();
  PlayEffect(joinSrc);
  GroupGameDetails::Controller_OnQuestStarted(items);
}

void CountingGroupGame::OnCancel() {
  if (controller && controller->IsStarted()) controller->AbandonQuest(false);
}

void CountingGroupGame::CleanUp() {
  if (localUI) Destroy(localUI);
  localUI = nullptr;
  // Lets a player who left start play again.
  playing = false;
  GroupGameDetails::CleanUp();
}

}  // namespace pelluna
