/*
 * Keeps the course of a two-player game as RuleData entries in gameRuleData. Entries already
 * committed are fetched when the quest starts, and later events are appended as they are
 * collected. Completion closes the quest, and closing removes and resets it.
 */
#include "world/quests/groups/LFGTurnbaseGameQuestController.h"

#include "client/services/players/OtherPlayerServices.h"
#include "client/session/SessionManager.h"
#include "client/session/rules/RuleData.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxSpawnedItem.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

namespace {

constexpr PlxOID kInitializeEvent{4, 122, 0, 9521880};
constexpr PlxOID kTurnEvent{4, 122, 0, 9521885};

}  // namespace

PELLUNA_COMPONENT(LFGTurnbaseGameQuestController);
const QuestKind<LFGTurnbaseGameQuestController> kTurnbaseKind({"LFGTurnbase"});

// The handlers go in before the base start, so that anything it raises already finds them.
void LFGTurnbaseGameQuestController::Start() {
  OnQuestEventCollected.Add(this, &LFGTurnbaseGameQuestController::RecordEvent);
  // CloseOnCompletion() is false for this class, so the closing happens here, and only while
  // IsCompleted() holds.
  OnQuestCompleted.Add(this, [this] {
    if (IsCompleted()) CloseQuest();
  });
  OnQuestClosed.Add(this, [this] {
    RemoveAndRefresh();
    Reset();
  });
  LFGGameQuestController::Start();
}

void LFGTurnbaseGameQuestController::LFGGameQuestController_OnQuestStarted(List<Ref<PlxSpawnedItem>>) {
  GetPlayerQuestData({"Game.Seed", "Do.Initialize"}, RuleDataSourceType::COMMITTED_OBJECTS, true)
      .Done(this, [this](const List<Ref<RuleData>>& entries) { gameRuleData.AddRange(entries); });
}

// Events of other types are dropped. A turn with quantity 5 from player P becomes a "Do.Turn"
// entry with count 5 and P as its only group player; an initialize event keeps its quantity but
// names no player.
void LFGTurnbaseGameQuestController::RecordEvent(Notice notice) {
  const bool isTurn = notice->objectID2 == kTurnEvent;
  if (!isTurn && notice->objectID2 != kInitializeEvent) return;
  const auto entry = New<RuleData>();
  entry->hierarchy = isTurn ? "Do.Turn" : "Do.Initialize";
  entry->count = notice->quantity;
  if (isTurn) entry->groupPlayers = {notice->pid};
  gameRuleData.Add(entry);
}

Promise<Ref<IPlayer>> LFGTurnbaseGameQuestController::PopulateOtherPlayer() {
  // Takes the first joined player who is not the local one. When only the local player has joined,
  // the id is empty and the promise is rejected.
  const PlxOID opponent = joinedPlayers.Find([](PlxOID player) { return player != GetSession()->Player()->oid; });
  if (!opponent) throw Rejected();
  otherPlayer = co_await New<OtherPlayerServices>()->GetOtherPlayerDetails(opponent);
  co_return otherPlayer;
}

}  // namespace pelluna
