/*
 * Fills a row with tiles for blitz events, keyed by each event's instance id. Events come from a
 * search under the session's timed events at the start, or from a caller of LoadEvents. Both ways
 * run through the same check on the key, so an event that arrives twice keeps its one tile.
 */
#include "world/quests/inworld/BlitzEventsController.h"

#include "client/session/SessionContext.h"
#include "client/shell/nodes/IQuestView.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "world/quests/inworld/BlitzEventQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(BlitzEventsController);

void BlitzEventsController::Start() {
  const auto session = GetSessionContext();
  const Weak<SceneObject> timed = session ? session->Object()->FindChild(kTimedEvents) : nullptr;
  // Without a session or its timed events the row starts empty, and LoadEvents can still fill it
  // later.
  if (!timed) return;
  auto events = List<Weak<BlitzEventQuestController>>::Create();
  for (const auto& event : timed->FindAllInChildren<BlitzEventQuestController>()) events.Add(event);
  LoadEvents(events);
}

void BlitzEventsController::LoadEvents(const List<Weak<BlitzEventQuestController>>& events) {
  for (const Weak<BlitzEventQuestController>& event : events) {
    // The list of timed events may hand over those that the start found already.
    if (event && !HaveObject(event->GetInstanceId())) AddTile(event);
  }
}

void BlitzEventsController::AddTile(const Weak<BlitzEventQuestController>& event) {
  const Weak<SceneObject> tile = pelluna::Instantiate(Resources::Load<Template>(kTile));
  if (!tile) return;
  if (const auto view = tile->FindInChildren<IQuestView>(Inactive::Include)) view->Initialize(event, false);
  tile->SetParent(Object(), Keep::Local);
  AddObject(event->GetInstanceId(), tile);
}

}  // namespace pelluna
