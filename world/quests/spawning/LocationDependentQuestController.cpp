#include "world/quests/spawning/LocationDependentQuestController.h"

#include "client/session/SessionManager.h"
#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(LocationDependentQuestController);

void LocationDependentQuestController::OnZoneChange(const Weak<QuestController>&, bool) {
  NotBuiltYet("quests that depend on the place");
}

bool LocationDependentQuestController::ProperLocation() const {
  const Ref<PlxQuest> template_ = GetQuest();
  if (!template_ || template_->contextPath.IsEmpty()) return false;
  return IsLocationInTheContextPath();
}

bool LocationDependentQuestController::IsLocationInTheContextPath() const {
  const auto session = GetSession();
  if (!session) return false;
  const PlxOID here = session->IAmHome() ? kHomeLocationId : session->CurrentZoneTemplateId();
  return here && GetQuest()->contextPath.Contains(here);
}

}  // namespace pelluna
