/*
 * Registers both emoji lists as components and describes `resourcePath`, the one value in which
 * they differ.
 */
#include "world/quests/containers/EmojiDockQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(EmojiDockQuestListController);
PELLUNA_COMPONENT(EmojiInventoryQuestListController);

void EmojiDockQuestListController::Describe(Type<EmojiDockQuestListController>& type) {
  type.Field("resourcePath", &EmojiDockQuestListController::resourcePath);
}

}  // namespace pelluna
