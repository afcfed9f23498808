/*
 * Schedules Hide each time the object is enabled and cancels it on disabling, so an object hidden
 * early and shown again gets its full time.
 */
#include "world/quests/requests/TimedActivation.h"

#include "engine/scene/SceneObject.h"

namespace pelluna {

PELLUNA_COMPONENT(TimedActivation);

void TimedActivation::Describe(Type<TimedActivation>& type) { type.Field("seconds", &TimedActivation::seconds); }

void TimedActivation::OnEnable() {
  if (seconds > 0) CallAfter(seconds, &TimedActivation::Hide);
}

void TimedActivation::OnDisable() { CancelCall(&TimedActivation::Hide); }

void TimedActivation::Hide() {
  Object()->SetActive(false);
  Object()->SendUp("OnChildEnabledStateChange", false);
}

}  // namespace pelluna
