#include "world/quests/groups/GroupGameDetails.h"

#include "client/session/SessionManager.h"
#include "client/session/rules/RuledObject.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/quests/framework/QuestController.h"
#include "world/social/groups/LFGQuestAvailable.h"

namespace pelluna {
namespace {

using Self = GroupGameDetails;
constexpr int kCompletionRule = 999;

Ref<RuleData> FirstContaining(const List<Ref<RuleData>>& data, std::string_view part) {
  return data.Find([part](const Ref<RuleData>& entry) { return entry && entry->hierarchy.Contains(part); });
}

}  // namespace

PELLUNA_COMPONENT(GroupGameDetails);

void GroupGameDetails::Describe(Type<GroupGameDetails>& type) {
  type.Field("pollingRate", &Self::pollingRate).Field("pollingWhileStarted", &Self::pollingWhileStarted);
}

void GroupGameDetails::Initialize(const Weak<QuestController>& quest, bool) {
  controller = quest;
  if (!controller) return;
  const Weak<GroupGameDetails> self = this;
  controller->GetQuestRuledObjects({"Event.Stage"}, true, kCompletionRule)
      .Then(this, [this, self](const List<Ref<RuledObject>>& objectives) {
        if (!self) return;
        const auto stages = objectives.Find([](const auto& each) { return each->expression.Contains("Event.Stage"); });
        totalStages = stages ? static_cast<int>(stages->totalAmount) : 10;
        polling = StartRoutine(Poll());
      });
}

Routine GroupGameDetails::Poll() {
  while (controller && !controller->IsCompleted()) {
    if (!controller->IsStarted() || pollingWhileStarted) UpdateObjectsState();
    co_await Seconds(pollingRate);
  }
  polling = {};
}

Promise<> GroupGameDetails::UpdateObjectsState() {
  if (!controller) co_return;
  // Without an instance of its own the player has joined nothing, and the event's joining state is the offer's.
  if (!controller->GetPlayerQuest()) {
    ProcessCompletionData({});
    co_return;
  }
  const Weak<GroupGameDetails> self = this;
  const auto data = co_await controller->GetPlayerQuestData({"Complete", kTooLateToJoin, kPlays},
                                                            RuleDataSourceType::COMMITTED_OBJECTS, true);
  if (self && data) ProcessCompletionData(data);
}

void GroupGameDetails::ProcessCompletionData(const List<Ref<RuleData>>& ruleData) {
  if (controller) {
    if (const auto complete = FirstContaining(ruleData, "Complete")) controller->SendAsNotification(complete);
  }
  const auto tooLate = FirstContaining(ruleData, kTooLateToJoin);
  const auto plays = FirstContaining(ruleData, "Game.Play");
  const auto offer = Object()->FindInChildren<LFGQuestAvailable>(Inactive::Include);
  if (!offer) return;
  const auto session = BaseController::GetSession();
  const PlxOID me = session && session->Player() ? session->Player()->oid : PlxOID();
  const bool participant = controller && controller->JoinedPlayers() && controller->JoinedPlayers().Contains(me);
  if (tooLate) {
    offer->TooLateToJoin(tooLate->count > 0);
  } else if (!participant) {
    offer->TooLateToJoin(false);
  }
  offer->LimitedPlay(plays && plays->count > 0);
}

void GroupGameDetails::OnDestroy() {
  polling.Stop();
  Component::OnDestroy();
}

}  // namespace pelluna
