/*
 * Marks a character for a quest and passes taps on the mark to the character's interactive object.
 * Initialize gives the quest to the launcher found among the parents and enables it, and OnDestroy
 * undoes this. Completion of the quest destroys the mark, so it leaves by the same path.
 */
#include "world/quests/npcs/ClickOnNpc.h"

#include "world/characters/npcs/NPCAnimationController.h"
#include "world/homes/clicks/launchers/LoadUIOnTarget.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(ClickOnNpc);

void ClickOnNpc::Describe(Type<ClickOnNpc>& type) { type.Operation("OnClick", &ClickOnNpc::OnClick); }

Weak<ClickOnNpc> ClickOnNpc::FindOn(std::string_view characterName) {
  for (const auto& mark : FindAllInScene<ClickOnNpc>()) {
    const auto character = mark->FindInParents<NPCAnimationController>();
    // Marks that hang under no character are passed over.
    if (character && EnumName(character->name) == characterName) return mark;
  }
  return nullptr;
}

void ClickOnNpc::Initialize(const Weak<QuestController>& quest, PlxOID npc) {
  controller = quest;
  npcId = npc;
  // The launcher sits on a parent and can outlive the mark, which is why OnDestroy has to disable
  // it.
  if (const auto launcher = FindInParents<LoadUIOnTarget>()) {
    launcher->Initialize(controller, false);
    launcher->SetEnabled(true);
  }
  if (controller) controller->OnQuestCompleted.Add(this, &ClickOnNpc::OnQuestCompleted);
}

void ClickOnNpc::OnQuestCompleted(Ref<PlxPlayerQuest>) { Destroy(Object()); }

void ClickOnNpc::OnClick() {
  // Without an interactive object above the mark, the tap does nothing.
  if (const auto character = FindInParents<CameraSwingInteractiveObject>()) character->Click();
}

void ClickOnNpc::OnDestroy() {
  if (controller) controller->OnQuestCompleted.Remove(this, &ClickOnNpc::OnQuestCompleted);
  if (const auto launcher = FindInParents<LoadUIOnTarget>()) launcher->SetEnabled(false);
}

}  // namespace pelluna
