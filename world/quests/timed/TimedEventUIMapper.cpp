/*
 * Adds the list to the session object unless a child of that name is there already, so that later
 * places share the first one.
 */
#include "world/quests/timed/TimedEventUIMapper.h"

#include "client/session/SessionContext.h"
#include "world/quests/timed/TimedEventListController.h"

namespace pelluna {

PELLUNA_COMPONENT(TimedEventUIMapper);

void TimedEventUIMapper::Start() {
  constexpr const char* kListName = "TimedEvents";
  const auto session = GetSessionContext();
  if (session && !session->Object()->FindChild(kListName))
    SceneObject::Create(kListName, session->Object())->AddComponent<TimedEventListController>();
}

}  // namespace pelluna
