/*
 * Joins a repeatable game to the character that offers it and passes clicks on to the game's own
 * view. Initialize keeps the quest and starts BindGame, which waits for the list's quest items,
 * hands them to the game and then initializes the view. OnClick depends on the object found at the
 * end of that work, so clicks before then do nothing.
 */
#include "world/quests/npcs/NpcPerpetualQuest.h"

#include "core/diagnostics/Failure.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/games/GameQuestController.h"
#include "world/quests/lists/NpcQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(NpcPerpetualQuest);

void NpcPerpetualQuest::Describe(Type<NpcPerpetualQuest>& type) {
  type.Operation("OnClick", &NpcPerpetualQuest::OnClick);
}

void NpcPerpetualQuest::Initialize(const Weak<QuestController>& quest, bool) {
  controller = quest;
  BindGame();
}

Promise<> NpcPerpetualQuest::BindGame() {
  const auto list = FindInParents<NpcQuestListController>(Inactive::Include);
  if (!list) co_return;
  const auto items = co_await list->GetParentQuestItems();
  // The wait may outlast the quest, this element or the list, so all three are checked again
  // before use.
  if (!controller || !Object() || !list) co_return;
  // The game belongs to the character, and its statistics are the character's, which counts the plays of every
  // player's game there.
  if (const auto game = controller->GetComponent<GameQuestController>()) {
    game->parent = list->Npc();
    game->gameData = items;
  }
  // Only the nearest other view is set up, after the game has its parent and data. Skipping this
  // one matters: its Initialize would start BindGame again, which would find it again, and so on.
  for (const auto& view : controller->Object()->FindAllInParents<IQuestView>(Inactive::Include)) {
    if (view == this) continue;
    view->Initialize(controller, false);
    interactiveObject = view.template As<Component>()->GetComponent<CameraSwingInteractiveObject>();
    break;
  }
}

Weak<QuestController> NpcPerpetualQuest::GetQuestController() const {
  throw NotImplementedError("A character's game does not tell its quest");
}

void NpcPerpetualQuest::OnClick() {
  if (interactiveObject) interactiveObject->Click();
}

}  // namespace pelluna
