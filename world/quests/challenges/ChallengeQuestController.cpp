#include "world/quests/challenges/ChallengeQuestController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeQuestController);

void ChallengeQuestController::OnLoadChildren(Weak<SceneObject>) { NotBuiltYet("challenges"); }

}  // namespace pelluna
