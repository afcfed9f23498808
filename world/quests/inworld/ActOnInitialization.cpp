/*
 * Finishes a quest as soon as it is bound. Initialize subscribes and sends the completion event;
 * the completion that comes back marks the instance completed and closes the quest. Items awarded
 * on the way open the default awards window unless the quest shows its own.
 */
#include "world/quests/inworld/ActOnInitialization.h"

#include "core/diagnostics/Error.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/spawning/SpawnableItemsQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(ActOnInitialization);

Weak<QuestController> ActOnInitialization::GetQuestController() const {
  throw NotImplementedError("This view does not give its quest");
}

void ActOnInitialization::Initialize(const Weak<QuestController>& quest, bool) {
  controller = quest;
  if (!controller) return;
  controller->OnQuestCompleted.Add(this, &ActOnInitialization::OnQuestCompleted);
  controller->OnItemsAwarded.Add(this, &ActOnInitialization::OnItemsAwarded);
  // Sent last, so that both handlers are in place if the answer comes at once.
  controller->SendCompletionEvent(false);
}

void ActOnInitialization::OnItemsAwarded(AwardList awards) {
  // An in-world quest already shows what it pays; a second window would show the same items again.
  if (const auto own = controller.As<SpawnableItemsQuestController>(); own && own->ShowsOwnAwards()) return;
  AwardController::Instantiate(awards, AwardController::AwardDisplayType::Default, {}, {}, {}, true);
}

void ActOnInitialization::OnQuestCompleted(Ref<PlxPlayerQuest> finished) {
  // Unsubscribed first, so that a further completion cannot close the quest a second time.
  controller->OnQuestCompleted.Remove(this, &ActOnInitialization::OnQuestCompleted);
  // The state is set before closing, so that the close finds a completed instance. If the instance
  // has already gone, the quest is closed all the same.
  if (const auto playerQuest = controller->GetPlayerQuest())
    playerQuest->questState = static_cast<int>(PlxQuestState::PlxValue::COMPLETED);
  controller->CloseQuest();
}

void ActOnInitialization::OnDestroy() {
  // The quest is held weakly and may have ended first; if it lives on, it must not keep handlers
  // of a destroyed view.
  if (!controller) return;
  controller->OnQuestCompleted.Remove(this, &ActOnInitialization::OnQuestCompleted);
  controller->OnItemsAwarded.Remove(this, &ActOnInitialization::OnItemsAwarded);
}

}  // namespace pelluna
