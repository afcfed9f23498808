/*
 * Ties spawning to the player's place. The quest's context path lists the zones where it shows; a
 * zone change takes the items away outside them, and inside them refreshes the spawn decision
 * before putting items out or removing them.
 */
#include "world/quests/spawning/LocationDependentQuestController.h"

#include "client/session/SessionManager.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/ParentQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(LocationDependentQuestController);

bool LocationDependentQuestController::ProperLocation() const {
  const auto path = GetQuest()->contextPath;
  return path && !path.IsEmpty() && IsLocationInTheContextPath();
}

bool LocationDependentQuestController::IsLocationInTheContextPath() const {
  const auto session = GetSession();
  if (!session) return false;
  const PlxOID here = session->IAmHome() ? kHomeLocationId : session->CurrentZoneTemplateId();
  return here && GetQuest()->contextPath.Contains(here);
}

void LocationDependentQuestController::OnZoneChange(const Weak<QuestController>& source, bool done) {
  if (!source) return;
  const auto timed = source.As<TimeSpawnableItemsQuestController>();
  // A source that is no parent quest must be a timed one that acts on zone changes; for others the
  // items stay as they are.
  if (!source.As<ParentQuestController>() && !(timed && timed->ActOnZoneChange())) return;
  if (!ProperLocation()) return UnSpawnItems();
  ++landedToLocation;
  RefreshSpawningFlag().Done(this, [this, done] {
    if (done && CanSpawn()) {
      SpawnItems();
    } else {
      UnSpawnItems();
    }
  });
}

}  // namespace pelluna
