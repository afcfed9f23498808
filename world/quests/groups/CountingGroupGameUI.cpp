#include "world/quests/groups/CountingGroupGameUI.h"

#include <utility>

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
  ReadProgress();
}

// The count is the server's: the events that others sent before this HUD was bound, as while its player was away, are
// in it, and an event heard is read anew rather than added, since the answer to a reading may already hold one whose
// push is told after it.
Promise<> CountingGroupGameUI::ReadProgress() {
  if (std::exchange(reading, true)) {
    readAgain = true;
    co_return;
  }
  const Weak<CountingGroupGameUI> self = this;
  do {
    readAgain = false;
    const Weak<QuestController> quest = controller;
    if (!quest) break;
    const auto read = quest->GetPlayerQuest() ? quest->GetPlayerQuestRuledObjects({eventId}, kCompletionRule)
                                              : quest->GetQuestRuledObjects({eventId}, true, kCompletionRule);
    const bool answered = co_await read.Succeeds();
    if (!self) co_return;
    if (!answered || quest != controller) continue;
    const auto objective = read.Value().Find([&](const auto& each) { return each->expression == eventId; });
    goal = objective ? static_cast<int>(objective->totalAmount) : 0;
    count = objective ? static_cast<int>(objective->currentAmount) : 0;
    Redraw();
  } while (readAgain);
  reading = false;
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
  ReadProgress();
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
