/*
 * Registers the quest kind under which shared challenges are made, and queues their details window
 * with the current dialog controller, whose callback hands the finished window on to
 * OnLoadChildren.
 */
#include "world/quests/challenges/MultiplayerChallengeQuestController.h"

#include "client/shell/dialogs/GUIDialogController.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(MultiplayerChallengeQuestController);

const QuestKind<MultiplayerChallengeQuestController> kMultiplayerChallengeKind({"MultiplayerChallenge"});

void MultiplayerChallengeQuestController::LoadChildrenDetails() {
  GUIDialogController::Current()->QueueDialog(
      String("UI/Controls/MultiplayerChallengeDetails"),
      {this, [this](const Weak<SceneObject>& window) { OnLoadChildren(window); }});
}

}  // namespace pelluna
