#include "world/quests/groups/CountingGroupGameUI.h"

#include "client/session/rules/RuledObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/quests/PlxQuest.h"

namespace pelluna {
namespace {

using Self = CountingGroupGameUI;
constexpr int kCompletionRule = 999;

}  // namespace

PELLUNA_COMPONENT(CountingGroupGameUI);

void CountingGroupGameUI::Describe(Type<CountingGroupGameUI>& type) {
  type.Field("eventId", &Self::eventId).Field("counter", &Self::counter).Field("sendButton", &Self::sendButton);
  type.Operation("Send", &Self::Send);
}

void CountingGroupGameUI::Initialize(const Weak<QuestController>& quest, bool) {
  if (controller) controller->OnQuestEventCollected.Remove(this, &Self::OnEvent);
  controller = quest;
  count = goal = 0;
  Redraw();
  if (!controller) return;
  controller->OnQuestEventCollected.Add(this, &Self::OnEvent);
  const Weak<CountingGroupGameUI> self = this;
  controller->GetQuestRuledObjects({eventId}, true, kCompletionRule)
      .Then(this, [this, self](const List<Ref<RuledObject>>& objectives) {
        if (!self) return;
        const auto objective = objectives.Find([&](const auto& each) { return each->expression == eventId; });
        goal = objective ? static_cast<int>(objective->totalAmount) : 0;
        Redraw();
      });
}

void CountingGroupGameUI::Send() {
  if (!controller || !controller->IsStarted() || sending) return;
  // One at a time, so that a held finger cannot queue more than the game asks for.
  sending = true;
  Redraw();
  const Weak<CountingGroupGameUI> self = this;
  controller->SendQuestEvent(eventId, controller->GetQuest()->oid, 1, true).Finally(this, [this, self] {
    if (!self) return;
    sending = false;
    Redraw();
  });
}

void CountingGroupGameUI::OnEvent(QuestController::Notice notice) {
  if (!controller || !notice || notice->objectID2 != controller->GetQuest()->oid) return;
  count += static_cast<int>(notice->quantity);
  Redraw();
}

void CountingGroupGameUI::Redraw() {
  if (counter) counter->SetText(goal > 0 ? fmt::format("{} / {}", count, goal) : std::to_string(count));
  if (sendButton) sendButton->SetInteractable(!sending && controller && controller->IsStarted());
}

void CountingGroupGameUI::OnDestroy() {
  if (controller) controller->OnQuestEventCollected.Remove(this, &Self::OnEvent);
  OkCancelUIScript::OnDestroy();
}

}  // namespace pelluna
