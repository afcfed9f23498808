/*
 * Narrows the quest handed to a scripted character to its scripted kind and keeps it;
 * GetQuestController() throws, so Controller() is the way to read it back.
 */
#include "world/quests/npcs/NPCScriptedQuest.h"

#include "core/diagnostics/Failure.h"
#include "world/quests/npcs/ScriptedQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(NPCScriptedQuest);
PELLUNA_COMPONENT(PartyQuestAvailable);

void NPCScriptedQuest::Initialize(const Weak<QuestController>& value, bool) {
  controller = value.As<ScriptedQuestController>();
}

Weak<QuestController> NPCScriptedQuest::GetQuestController() const {
  throw NotImplementedError("A scripted character does not tell its quest");
}

}  // namespace pelluna
